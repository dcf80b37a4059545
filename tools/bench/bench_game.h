#pragma once

#include "app/game_host.h"
#include "bot.h"
#include "driver.h"
#include "engine/graphics/batch.h"
#include "engine/graphics/draw_list.h"
#include "fill_meter.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Camera;
}

namespace Cadenzo::Bench {

/// What one measured frame cost.
struct FrameCost {
    double milliseconds = 0;
    /// CPU time the frame took: of the main thread for the game's own work, of the whole process (the GL
    /// driver's threads included) for a drawn frame. Unlike the wall clock it does not count time spent waiting
    /// for a core on a busy machine.
    double cpuMilliseconds = 0;
    std::uint64_t allocations = 0;  ///< heap allocations of the main thread inside the frame
    int drawCalls = 0;              ///< of a drawn frame; 0 otherwise
};

/// The whole game off screen on a virtual clock, as the driver runs it, with frames the bench can time one by one.
class BenchGame final {
public:
    explicit BenchGame(Options options);
    ~BenchGame();
    BenchGame(const BenchGame&) = delete;
    BenchGame& operator=(const BenchGame&) = delete;

    bool Start(std::string& error);
    /// A driver command; throws std::runtime_error with the answer when it fails.
    std::string Command(const std::string& line);
    void SetBot(bool on);

    /// One frame of `seconds` (0: 1/fps). With `draw` the renderer draws it and the bench waits for the GL driver to
    /// finish; without, the game's own work is timed: the steps (triggers, updates, tasks) and the draw lists with
    /// their batches, built as the renderer builds them, but nothing is sent to GL.
    FrameCost Frame(bool draw, double seconds = 0);

    GameHost& Host() { return _host; }
    /// The current run's clock, score and state; 0, 0, false outside a song.
    float SongTime() const;
    int Score() const;
    bool SongPlaying() const;

    /// The pixels the current frame fills, collected as the renderer collects it (nothing is drawn).
    FillCounts MeasureFill();

private:
    void BuildDrawLists(FillCounts* fill = nullptr);

    Options _options;
    GameHost _host;
    std::unique_ptr<Driver> _driver;
    std::unique_ptr<Bot> _bot;
    std::vector<Engine::Camera*> _cameras;
    Engine::DrawList _list;
    std::vector<std::uint32_t> _indices;
    std::vector<Engine::Batch> _batches;
    bool _rendererDetached = false;
};

}  // namespace Cadenzo::Bench

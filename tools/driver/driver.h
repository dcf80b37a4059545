#pragma once

#include "app/game_host.h"
#include "bot.h"
#include "engine/platform/real_time_pacer.h"

#include <glm/glm.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Cadenzo {

/// Runs the game off screen on a virtual clock and carries out one command a line. Each command is answered by
/// one JSON line: {"ok":true,...} or {"ok":false,"error":"..."}. Frames run as fast as they can, but no faster than
/// real time while a request to a server is open or a sound is being decoded.
class Driver final {
public:
    explicit Driver(GameHost& host);

    /// Carries out one command line and returns its answer.
    std::string Execute(const std::string& line);
    bool AnyFailed() const { return _failed; }

    /// The names of the views on screen, bottom to top.
    static std::vector<std::string> ShownViews();
    /// The view's show sequence has finished and it is not hiding.
    static bool IsFullyShown(const std::string& view);

private:
    using Words = std::vector<std::string>;
    struct Command {
        int minWords;
        std::function<std::string(const Words&)> run;  ///< returns the answer's members after "ok":true
    };

    void Frames(double seconds);
    std::string State() const;
    /// The current or last run, as JSON; "null" before the first.
    std::string SongState() const;
    static std::string Songs();
    bool HintTakesDrag() const;
    void StartSong(const std::string& id, const std::string& mode);
    /// The screen pixel (origin top left) of the reachable button with that name or text.
    glm::vec2 FindButton(const std::string& wanted) const;
    void OneFrame(double seconds);

    GameHost& _host;
    double _frame;
    int _drawEvery;
    long _framesRun = 0;
    std::map<std::string, Command> _commands;
    bool _failed = false;
    std::string _rest;  ///< the command line after its first word, as written
    Engine::RealTimePacer _pacer;
    std::unique_ptr<Bot> _bot;
};

/// Thrown by a command that cannot be carried out; its text is the answer's error.
struct CommandError {
    std::string message;
};

}  // namespace Cadenzo

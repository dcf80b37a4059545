#pragma once

#include "app/options.h"
#include "kit/hardware/simple_hardware_info.h"

#include <memory>
#include <string>

namespace Engine {
class Runtime;
class Window;
class PlatformEvents;
class TriggerSystem;
class RuntimeSystem;
class AudioSystem;
class Renderer;
}  // namespace Engine

namespace Cadenzo {

class VirtualClock;
struct GameplayAssets;
class ProfileRun;
class TouchSensitivityFlow;
class ContextUIFlow;
class LeaderboardManager;

/// The whole game: the engine's frame loop with its systems, the scenes and the start-up, in a visible window
/// driven by the real clock (the game) or off screen on a virtual clock (the test driver). Off screen the wall clock
/// starts at `now` (or the real time) and moves with the frames; a `seed` fixes every random choice and the device
/// id. Once start-up is done the log goes off, unless `keepLog` or the GM panel's logger switch is on.
class GameHost final {
public:
    enum class Mode { Window, Offscreen };

    GameHost(Options options, Mode mode);
    ~GameHost();
    GameHost(const GameHost&) = delete;
    GameHost& operator=(const GameHost&) = delete;

    /// Opens the window and starts the game. False with a message in `error` when it cannot.
    bool Start(std::string& error);
    /// One drawn frame that lasted `seconds`. False once the game asked to quit.
    bool RunFrame(double seconds);
    /// Sends the pause notice, as minimising or quitting does, and tears the game down.
    void Quit();

    Engine::Runtime& Runtime() { return *_runtime; }
    Engine::Window* Window() { return _window.get(); }
    Engine::PlatformEvents& Events() { return *_events; }
    Engine::Renderer& GetRenderer() { return *_renderer; }
    const Options& GetOptions() const { return _options; }
    /// What the game knows of the machine off screen, the same on every host, so that its render size and its
    /// pictures do not depend on the machine the driver runs on: a desktop well above the render tiers.
    static GameKit::SimpleHardwareInfo::Facts OffscreenDeviceFacts();
    /// The shared modules of the gameplay scene.
    const GameplayAssets* Gameplay() const { return _gameplay.get(); }
    GameplayAssets* Gameplay() { return _gameplay.get(); }

private:
    void BuildScreenLayer();
    void EndStartUp();
    /// The document store, the account and the leaderboards, from the settings.
    void StartCloud();

    Options _options;
    Mode _mode;
    std::unique_ptr<Engine::Runtime> _runtime;
    std::unique_ptr<Engine::Window> _window;
    std::unique_ptr<Engine::PlatformEvents> _events;
    std::unique_ptr<Engine::TriggerSystem> _triggers;
    std::unique_ptr<Engine::RuntimeSystem> _network;
    std::unique_ptr<Engine::AudioSystem> _audio;
    std::unique_ptr<Engine::Renderer> _renderer;
    std::unique_ptr<VirtualClock> _clock;
    std::shared_ptr<GameplayAssets> _gameplay;
    std::shared_ptr<TouchSensitivityFlow> _touchSensitivityFlow;
    /// The home shell's tabs, shared by the router and the start-up runner.
    std::shared_ptr<ContextUIFlow> _contextUIFlow;
    std::unique_ptr<ProfileRun> _profile;
    std::unique_ptr<LeaderboardManager> _leaderboards;
    bool _quit = false;
};

}  // namespace Cadenzo

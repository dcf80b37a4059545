#include "app/game_host.h"

#include "engine/audio/audio_system.h"
#include "engine/net/http.h"
#include "engine/physics/trigger_system.h"
#include "engine/platform/app_events.h"
#include "engine/platform/paths.h"
#include "engine/platform/platform_events.h"
#include "engine/platform/window.h"
#include "engine/scene/runtime.h"

namespace Cadenzo {

namespace {
/// Hands finished web requests to their waiters at the start of every frame.
class NetworkPump final : public Engine::RuntimeSystem {
public:
    void BeginFrame() override { Engine::Http::Pump(); }
};
}  // namespace

GameHost::GameHost(Options options, Mode mode) : _options(std::move(options)), _mode(mode) {}

GameHost::~GameHost() { Quit(); }

bool GameHost::Start(std::string& error) {
    Engine::PathOptions paths;
    paths.assetOverride = _options.assetsOverride;
    paths.dataDir = _options.dataDir;
    Engine::Paths::Configure(paths);
    if (auto problem = Engine::Paths::CheckAssets()) {
        error = *problem;
        return false;
    }
    if (auto problem = Engine::Paths::PrepareDataDir()) {
        error = *problem;
        return false;
    }
    _window = Engine::Window::Create(
        {.width = _options.width, .height = _options.height, .hidden = _mode == Mode::Offscreen}, error);
    if (!_window) return false;
    _runtime = std::make_unique<Engine::Runtime>();
    _events = std::make_unique<Engine::PlatformEvents>(_mode == Mode::Window);
    _triggers = std::make_unique<Engine::TriggerSystem>(_runtime->Scenes());
    _network = std::make_unique<NetworkPump>();
    Engine::AudioSystem::Options audio;
    // Off screen the clock is virtual: a real sound card would run at its own pace.
    audio.device = _mode == Mode::Window ? Engine::AudioSystem::Device::Sound : Engine::AudioSystem::Device::Silent;
    audio.rateScale = _options.audioRate;
    _audio = std::make_unique<Engine::AudioSystem>(audio);
    _runtime->AddSystem(*_events);
    _runtime->AddSystem(*_network);
    _runtime->AddSystem(*_audio);
    _runtime->AddSystem(*_triggers);
    return true;
}

bool GameHost::RunFrame(double seconds) {
    if (_quit) return false;
    if (_mode == Mode::Window && !_window->PumpEvents()) return false;
    _runtime->RunFrame(seconds);
    _window->Clear(0x0E / 255.f, 0x0B / 255.f, 0x26 / 255.f);
    _window->Present();
    return !_quit && !Engine::AppEvents::QuitRequested();
}

void GameHost::Quit() {
    if (_quit) return;
    _quit = true;
    Engine::AppEvents::RequestQuit();  // sends the pause notice once
    if (_runtime) _runtime->Shutdown();
    Engine::Http::Shutdown();
    _events.reset();
    _triggers.reset();
    _network.reset();
    _runtime.reset();
    _audio.reset();
    _window.reset();
}

}  // namespace Cadenzo

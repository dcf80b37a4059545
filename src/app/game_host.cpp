#include "app/game_host.h"

#include "engine/platform/window.h"
#include "engine/scene/runtime.h"

namespace Cadenzo {

GameHost::GameHost(Options options, Mode mode) : _options(std::move(options)), _mode(mode) {}

GameHost::~GameHost() { Quit(); }

bool GameHost::Start(std::string& error) {
    _window = Engine::Window::Create(
        {.width = _options.width, .height = _options.height, .hidden = _mode == Mode::Offscreen}, error);
    if (!_window) return false;
    _runtime = std::make_unique<Engine::Runtime>();
    return true;
}

bool GameHost::RunFrame(double seconds) {
    if (_quit) return false;
    if (_mode == Mode::Window && !_window->PumpEvents()) return false;
    _runtime->RunFrame(seconds);
    _window->Clear(0x0E / 255.f, 0x0B / 255.f, 0x26 / 255.f);
    _window->Present();
    return !_quit;
}

void GameHost::Quit() {
    if (_quit) return;
    _quit = true;
    if (_runtime) _runtime->Shutdown();
    _runtime.reset();
    _window.reset();
}

}  // namespace Cadenzo

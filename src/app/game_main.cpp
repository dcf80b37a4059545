#include "app/game_main.h"

#include "app/options.h"
#include "engine/core/log.h"
#include "engine/platform/window.h"

#include <cstdio>

namespace Cadenzo {

int GameMain(int argc, char** argv) {
    Options options;
    std::string message;
    switch (ParseOptions(argc, argv, false, options, message)) {
        case OptionsResult::Exit:
            std::printf("%s\n", message.c_str());
            return 0;
        case OptionsResult::Error:
            std::fprintf(stderr, "cadenzo: %s\n", message.c_str());
            return 2;
        case OptionsResult::Run:
            break;
    }
    std::string error;
    auto window = Engine::Window::Create({.width = options.width, .height = options.height}, error);
    if (!window) {
        std::fprintf(stderr, "cadenzo: %s\n", error.c_str());
        return 1;
    }
    while (window->PumpEvents()) {
        window->Clear(0x0E / 255.f, 0x0B / 255.f, 0x26 / 255.f);
        window->Present();
    }
    return 0;
}

}  // namespace Cadenzo

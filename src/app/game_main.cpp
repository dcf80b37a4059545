#include "app/game_main.h"

#include "app/game_host.h"
#include "app/options.h"
#include "engine/core/log.h"

#include <chrono>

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
    GameHost host(options, GameHost::Mode::Window);
    std::string error;
    if (!host.Start(error)) {
        std::fprintf(stderr, "cadenzo: %s\n", error.c_str());
        return 1;
    }
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    for (;;) {
        const auto now = Clock::now();
        const double seconds = std::chrono::duration<double>(now - last).count();
        last = now;
        if (!host.RunFrame(seconds)) break;
    }
    host.Quit();
    return 0;
}

}  // namespace Cadenzo

/*
 * Runs the windowed game from command line to exit code: 0 after a run or a message-only option, 2
 * for bad options, 1 when the host cannot start.
 */
#include "app/game_main.h"

#include "app/game_host.h"
#include "app/options.h"
#include "engine/platform/frame_limiter.h"
#include "engine/scene/time.h"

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
    // The loop sleeps to the target frame rate: start-up turns vertical sync off, and with it on a virtual display
    // still returns at once.
    Engine::FrameLimiter limiter(Engine::Time::TargetFrameRate());
    double last = Engine::Platform::MonotonicSeconds();
    for (;;) {
        // The target can change while the game runs, so it is compared before each wait.
        if (limiter.Target() != Engine::Time::TargetFrameRate()) limiter.SetTarget(Engine::Time::TargetFrameRate());
        limiter.Wait();
        // Read after the wait, so the frame's length covers both the sleep and the previous
        // frame's work.
        const double now = Engine::Platform::MonotonicSeconds();
        const double seconds = now - last;
        last = now;
        if (!host.RunFrame(seconds)) break;
    }
    // The host's destructor calls Quit too; that second call returns at once.
    host.Quit();
    return 0;
}

}  // namespace Cadenzo

#include "app/game_main.h"

#include "engine/core/log.h"
#include "engine/platform/window.h"

#include <CLI/CLI.hpp>

namespace Cadenzo {

int GameMain(int argc, char** argv) {
    CLI::App cli{"Cadenzo: a rhythm game"};
    std::string dataDir, settingsFile, size = "540x960";
    bool keepLog = false;
    cli.add_option("--data-dir", dataDir, "Folder for saves, caches and preferences");
    cli.add_option("--settings", settingsFile, "Settings file (JSON)");
    cli.add_option("--size", size, "Window size in pixels, WxH");
    cli.add_flag("--log", keepLog, "Keep the log on after start-up");
    cli.set_version_flag("--version", std::string("cadenzo ") + CADENZO_VERSION);
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return cli.exit(e);
    } catch (const CLI::CallForVersion& e) {
        return cli.exit(e);
    } catch (const CLI::ParseError& e) {
        std::fprintf(stderr, "cadenzo: %s\n", e.what());
        return 2;
    }
    int width = 0, height = 0;
    if (std::sscanf(size.c_str(), "%dx%d", &width, &height) != 2 || width < 64 || height < 64) {
        std::fprintf(stderr, "cadenzo: --size must look like 540x960\n");
        return 2;
    }
    std::string error;
    auto window = Engine::Window::Create({.width = width, .height = height}, error);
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

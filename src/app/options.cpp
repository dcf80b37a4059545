/*
 * Turns the command line into Options in three stages: CLI11 parses it, the values it can't check
 * itself are checked by hand, and the settings file is loaded. Most options are bound straight to
 * their fields, so these may already have changed when a later stage returns Error. The size, seed
 * and start time go through locals and are copied over afterwards.
 */
#include "app/options.h"

#include "kit/settings/settings.h"

#include <CLI/CLI.hpp>

#include <cstdio>

namespace Cadenzo {

OptionsResult ParseOptions(int argc, char** argv, bool driver, Options& options, std::string& message) {
    CLI::App cli{driver ? "cadenzo-drive: the whole game off screen, driven by commands on standard input"
                        : "Cadenzo: a rhythm game"};
    // Built from the current width and height, so without `--size` the check below reads the
    // defaults back, "540x960" giving 540 and 960.
    std::string size = std::to_string(options.width) + "x" + std::to_string(options.height);
    cli.add_option("--data-dir", options.dataDir, "Folder for saves, caches and preferences");
    cli.add_option("--settings", options.settingsFile, "Settings file (JSON)");
    cli.add_option("--size", size, "Window size in pixels, WxH");
    cli.add_flag("--log", options.keepLog, "Keep the log on after start-up");
    cli.set_version_flag("--version", std::string(driver ? "cadenzo-drive " : "cadenzo ") + CADENZO_VERSION);
    unsigned long long seed = 0;
    std::string now;
    if (driver) {
        cli.add_option("--fps", options.fps, "Frames per second of the virtual clock")->check(CLI::Range(1, 1000));
        cli.add_option("--draw-every", options.drawEvery,
                       "Draw one frame in this many; the others update and lay out alike but draw nothing (pictures "
                       "are always drawn)")
            ->check(CLI::Range(1, 1000000));
        cli.add_option("--seed", seed, "Seed of every random choice");
        cli.add_option("--now", now, "Start of the virtual wall clock, ISO-8601 (UTC without a suffix)");
        cli.add_option("--audio-rate", options.audioRate, "A sound card that runs this many times too fast")
            ->check(CLI::Range(0.5, 2.0));
        cli.add_option("--assets", options.assetsOverride, "Folder of files that override the built ones")
            ->check(CLI::ExistingDirectory);
        cli.add_option("--sound-file", options.soundFile,
                       "Write what the game plays to this file: raw interleaved stereo 32-bit floats at 48000 Hz");
    }
    // CLI11 reports help and version by throwing types derived from ParseError, so they must be
    // caught before it or they would end as errors.
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        message = cli.help();
        return OptionsResult::Exit;
    } catch (const CLI::CallForVersion&) {
        message = cli.version();
        return OptionsResult::Exit;
    } catch (const CLI::ParseError& e) {
        message = e.what();
        return OptionsResult::Error;
    }
    // The count tells `--seed 0` from no seed at all, which leaves the optional empty. `driver` is
    // tested first because CLI11 throws when asked to count an option that was never added.
    if (driver && cli.count("--seed")) options.seed = seed;
    if (driver && cli.count("--now")) {
        const auto at = Engine::DateTime::ParseIso8601(now);
        if (!at) {
            message = "--now must be an ISO-8601 time such as 2026-03-01T09:30:00Z";
            return OptionsResult::Error;
        }
        options.now = at->WithKind(Engine::DateTimeKind::Utc);
    }
    int w = 0, h = 0;
    char tail = 0;
    // `tail` catches trailing text: "540x960" fills two fields and passes, "540x960p" fills three
    // and "540" one, and both fail. Each side may be 64 to 8192 inclusive.
    if (std::sscanf(size.c_str(), "%dx%d%c", &w, &h, &tail) != 2 || w < 64 || h < 64 || w > 8192 || h > 8192) {
        message = "--size must look like 540x960";
        return OptionsResult::Error;
    }
    options.width = w;
    options.height = h;
    // Comes last, so a bad command line returns before the current settings are replaced.
    if (!options.settingsFile.empty()) {
        auto settings = GameKit::Settings::LoadFile(options.settingsFile, message);
        if (!settings) return OptionsResult::Error;
        GameKit::Settings::SetCurrent(std::move(*settings));
    }
    return OptionsResult::Run;
}

}  // namespace Cadenzo

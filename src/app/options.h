#pragma once

#include "engine/core/date_time.h"

#include <optional>
#include <string>

namespace Cadenzo {

/// The command line of the game and of the test driver.
struct Options {
    std::string dataDir;       ///< saves, caches, preferences; empty: the user's data folder
    std::string settingsFile;  ///< a JSON file of settings, read into Settings; empty: none
    int width = 540, height = 960;
    bool keepLog = false;
    // The driver's own options.
    int fps = 60;
    int drawEvery = 1;  ///< frames are drawn one in this many; the others run in full but send nothing to GL
    std::optional<unsigned long long> seed;
    std::optional<Engine::DateTime> now;  ///< UTC start of the virtual wall clock; none: the time the driver started
    double audioRate = 1.0;
    std::string assetsOverride;
    std::string soundFile;  ///< the mix written here as it plays (raw stereo 32-bit floats); empty: not written
};

enum class OptionsResult { Run, Exit, Error };

/// Parses `argv` and reads the settings file into Settings. On Exit (help, version) or Error the message to print
/// is in `message`; errors exit with code 2.
OptionsResult ParseOptions(int argc, char** argv, bool driver, Options& options, std::string& message);

}  // namespace Cadenzo

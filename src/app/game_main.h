#pragma once

namespace Cadenzo {

/// Parses the options, opens the window and runs the game until it quits. Returns the process's exit code.
int GameMain(int argc, char** argv);

}  // namespace Cadenzo

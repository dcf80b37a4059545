#pragma once

#include <string>
#include <string_view>

namespace Cadenzo {

/// The settings key of the GM panel's access code, and the code used when the settings give none.
inline constexpr std::string_view kGMCodeSetting = "gm.code";
inline constexpr std::string_view kDefaultGMCode = "314159";

/// The access code from the game's settings. A setting: it is never logged.
std::string GMAccessCode();

}  // namespace Cadenzo

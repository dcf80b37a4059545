#pragma once

#include <string>
#include <string_view>

namespace Cadenzo {

/// The settings object that gives the remote tables' debug locations, one member per start-up service name:
/// {"gm": {"debugTables": {"ThemeManager": "/cadenzo/Configs/Debug/ThemeConfig.tsv"}}}.
inline constexpr std::string_view kGMDebugTablesSetting = "gm.debugTables";

/// Where the service of that name loads its table while its GM debug switch is on; empty (the switch then changes
/// nothing) when the settings give none.
std::string GMDebugTableLocation(std::string_view serviceName);

}  // namespace Cadenzo

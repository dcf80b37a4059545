/*
 * Finds a service's debug table location under a dotted key such as "gm.debugTables.ThemeManager".
 */
#include "game/gm/gm_debug_tables.h"

#include "kit/settings/settings.h"

namespace Cadenzo {

std::string GMDebugTableLocation(std::string_view serviceName) {
    return GameKit::Settings::Current().GetString(std::string(kGMDebugTablesSetting) + "." + std::string(serviceName));
}

}  // namespace Cadenzo

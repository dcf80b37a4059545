/*
 * Reads the code from the settings on each call and keeps no copy.
 */
#include "game/gm/gm_access_code.h"

#include "kit/settings/settings.h"

namespace Cadenzo {

std::string GMAccessCode() { return GameKit::Settings::Current().GetString(kGMCodeSetting, kDefaultGMCode); }

}  // namespace Cadenzo

#pragma once

#include "game/gm/gm_data.h"
#include "game/gm/gm_tool2.h"

namespace Cadenzo {

/// A tester's switch, read only when the GM tool exists (asking for it otherwise would make one). Off without it.
inline bool GmSwitch(bool GMData::* flag) { return !GMTool2::IsNull() && (*GMTool2::Instance().gmData).*flag; }

/// The location a table service loads: the debug one when the service's debug switch is on and a debug location
/// is set. Without a GM tool the service's own `useDebug` decides.
inline const std::string& ChooseTableUrl(const std::string& url, const std::string& debugUrl, bool& useDebug,
                                         bool GMData::* flag) {
    if (!GMTool2::IsNull()) useDebug = (*GMTool2::Instance().gmData).*flag;
    return useDebug && !debugUrl.empty() ? debugUrl : url;
}

}  // namespace Cadenzo

#pragma once

#include "engine/scene/component.h"

#include <cstddef>
#include <string>
#include <vector>

namespace Cadenzo {

class UIProfileRecentlyElm;

/// The songs a player played last, newest first, one a slot; slots without a song are hidden.
class UIProfileRecently final : public Engine::Component {
public:
    std::vector<Engine::Handle<UIProfileRecentlyElm>> _uiProfileRecentlyElmList;

    /// Fills the slots from `ids` (oldest first) with the songs the catalogue knows; answers how many are shown.
    std::size_t Init(const std::vector<std::string>& ids);
};

}  // namespace Cadenzo

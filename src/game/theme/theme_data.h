#pragma once

#include "game/theme/theme_slot_type.h"

#include <string>
#include <vector>

namespace Cadenzo {

/// One picture of one stage of a theme.
struct ThemeSlotData {
    ThemeSlotType SlotType = ThemeSlotType::BackGround;
    /// Trimmed; never blank.
    std::string SpriteUrl;
};

/// One theme of the theme table: the pictures of the song's three stages, in table order. A slot type may be
/// missing from a stage or listed more than once.
struct ThemeData {
    /// Trimmed; may be empty.
    std::string ItemId;
    std::vector<ThemeSlotData> ThemeSlotConfig;
    std::vector<ThemeSlotData> ThemeSlotConfig_S1;
    std::vector<ThemeSlotData> ThemeSlotConfig_S2;

    /// The pictures of stage 0, 1 or 2.
    const std::vector<ThemeSlotData>& Stage(int stage) const {
        return stage == 0 ? ThemeSlotConfig : stage == 1 ? ThemeSlotConfig_S1 : ThemeSlotConfig_S2;
    }
};

}  // namespace Cadenzo

#pragma once

#include "game/theme/slot_ui_base.h"
#include "game/theme/theme_slot_type.h"

namespace Cadenzo {

/// A board picture of a theme, for one slot and one stage.
class ThemeUISlot final : public SlotUIBase {
public:
    ThemeSlotType slot = ThemeSlotType::BackGround;

    /// Loads `spriteUrl`; when that fails and a different fallback exists, loads the fallback, local copies first.
    Engine::Task<> LoadSprite() override;
};

}  // namespace Cadenzo

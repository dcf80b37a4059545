/*
 * Chooses the sprite cut for a slot; the name overload parses the name and defers to the enum
 * overload, so both agree.
 */
#include "game/theme/theme_sprite_create_config.h"

namespace Cadenzo {

ThemeSpriteCreateConfig ThemeSpriteCreateConfigProvider::GetConfig(ThemeSlotType slot) {
    switch (slot) {
        case ThemeSlotType::BackGround:
        case ThemeSlotType::BackGround_Dual:
            return Background;
        case ThemeSlotType::Frame:
        case ThemeSlotType::FrameLight:
            return Frame;
        case ThemeSlotType::ScoreBG:
            return ScoreBg;
        // TopBackground, Outer, Inner and PauseButton land here, as would a new slot type without
        // its own case.
        default:
            return Default;
    }
}

ThemeSpriteCreateConfig ThemeSpriteCreateConfigProvider::GetConfig(std::string_view slotName) {
    const auto slot = TryParseSlotType(slotName);
    return slot ? GetConfig(*slot) : Default;
}

}  // namespace Cadenzo

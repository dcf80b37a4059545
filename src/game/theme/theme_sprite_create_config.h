#pragma once

#include "game/theme/theme_slot_type.h"

#include <glm/glm.hpp>
#include <string_view>

namespace Cadenzo {

/// How a downloaded picture is cut into a sprite.
struct ThemeSpriteCreateConfig {
    float PixelsPerUnit = 100;
    /// Nine-slice border in pixels: left, bottom, right, top.
    glm::vec4 Border{0};
    bool HasBorder() const { return glm::dot(Border, Border) >= 1e-10f; }
};

/// The cut of each slot type: backgrounds at 240 pixels a unit, the frame and its light nine-sliced 150 all round,
/// the score panel 120 by 70, everything else plain at 100.
class ThemeSpriteCreateConfigProvider final {
public:
    static constexpr ThemeSpriteCreateConfig Default{100, {0, 0, 0, 0}};
    static constexpr ThemeSpriteCreateConfig Background{240, {0, 0, 0, 0}};
    static constexpr ThemeSpriteCreateConfig Frame{240, {150, 150, 150, 150}};
    static constexpr ThemeSpriteCreateConfig ScoreBg{100, {120, 70, 120, 70}};

    static ThemeSpriteCreateConfig GetConfig(ThemeSlotType slot);
    /// `Default` for a name that is no slot.
    static ThemeSpriteCreateConfig GetConfig(std::string_view slotName);
};

}  // namespace Cadenzo

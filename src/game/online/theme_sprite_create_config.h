#pragma once

#include <glm/glm.hpp>

namespace Cadenzo {

/// How a downloaded picture is cut into a sprite.
struct ThemeSpriteCreateConfig {
    /// Texture pixels per world unit.
    float PixelsPerUnit = 100;
    /// Nine-slice insets in pixels: left, bottom, right, top; all zero for none.
    glm::vec4 Border{0};
    bool HasBorder() const { return Border != glm::vec4(0); }

    bool operator==(const ThemeSpriteCreateConfig&) const = default;
};

}  // namespace Cadenzo

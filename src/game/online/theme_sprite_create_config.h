#pragma once

#include <glm/glm.hpp>

namespace Cadenzo {

/// How a downloaded picture is cut into a sprite.
struct ThemeSpriteCreateConfig {
    /// Texture pixels per world unit.
    float pixelsPerUnit = 100;
    /// Nine-slice insets in pixels: left, bottom, right, top; all zero for none.
    glm::vec4 border{0};

    bool operator==(const ThemeSpriteCreateConfig&) const = default;
};

}  // namespace Cadenzo

#pragma once

#include <glm/glm.hpp>

namespace Engine {

class Texture;

/// The part of a texture that a UI image shows.
struct SpriteFrame {
    const Texture* texture = nullptr;  ///< nullptr: plain white
    /// Texture coordinates of the lower left and upper right corners; the whole texture by default. Textures store
    /// the top row first, so the lower left corner has v = 1.
    glm::vec4 uv{0, 1, 1, 0};
    /// Pixels of the frame; used for the native size and the nine-slice borders.
    glm::vec2 size{1, 1};
    /// Nine-slice borders in pixels: left, bottom, right, top; none by default.
    glm::vec4 border{0};
};

}  // namespace Engine

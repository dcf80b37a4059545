#pragma once

#include "engine/graphics/texture.h"

#include <glm/glm.hpp>

#include <memory>

namespace Engine {

/// A rectangle of a texture with a pivot, a scale to world units and an optional nine-slice border.
struct Sprite {
    std::shared_ptr<Texture> texture;
    glm::vec4 rect{0};            ///< x, y (from the texture's top left), width, height in pixels
    glm::vec2 pivot{0.5f, 0.5f};  ///< 0..1 within the rectangle, from the bottom left
    float pixelsPerUnit = 100;    ///< texture pixels per world unit
    glm::vec4 border{0};          ///< nine-slice insets in pixels: left, bottom, right, top

    /// The whole texture with the pivot at its centre.
    static Sprite Whole(std::shared_ptr<Texture> texture, float pixelsPerUnit = 100) {
        Sprite s;
        if (texture) s.rect = {0, 0, texture->Width(), texture->Height()};
        s.texture = std::move(texture);
        s.pixelsPerUnit = pixelsPerUnit;
        return s;
    }
    /// Size in world units.
    glm::vec2 WorldSize() const { return glm::vec2(rect.z, rect.w) / pixelsPerUnit; }
    bool HasBorder() const { return border != glm::vec4(0); }
};

}  // namespace Engine

#pragma once

#include "engine/graphics/color.h"
#include "engine/graphics/renderable.h"
#include "engine/graphics/sprite.h"

#include <glm/glm.hpp>

#include <vector>

namespace Engine {

class Material;

enum class SpriteDrawMode { Simple, Sliced };

/// The vertices (local units, y up) and indices of a sprite drawn at `size`: one quad when simple, nine when
/// sliced (the borders keep their size, scaled down together when the size is smaller than the borders). `hollow`
/// leaves the middle quad of a sliced sprite out.
void BuildSpriteGeometry(const Sprite& sprite, SpriteDrawMode mode, glm::vec2 size, bool flipX, bool flipY,
                         glm::u8vec4 color, std::vector<Vertex>& vertices, std::vector<std::uint32_t>& indices,
                         bool hollow = false);

/// Whether the middle of a sliced sprite drawn at `size` with `pixelsPerUnit` screen pixels per local unit shades
/// no pixel with `material` (nullptr: the default): its picture is clear there, with the margin that filtering
/// reads around it, and the blend keeps what is below a clear pixel. An outline's middle is all of it but its rim.
bool SlicedMiddleIsClear(const Sprite& sprite, glm::vec2 size, glm::vec2 pixelsPerUnit, const Material* material);

/// Draws a sprite at its object's transform.
class SpriteRenderer final : public Renderable {
public:
    const Sprite& GetSprite() const { return _sprite; }
    void SetSprite(Sprite sprite) { _sprite = std::move(sprite); }
    const Color& GetColor() const { return _color; }
    void SetColor(const Color& c) { _color = c; }
    bool FlipX() const { return _flipX; }
    bool FlipY() const { return _flipY; }
    void SetFlipX(bool flip) { _flipX = flip; }
    void SetFlipY(bool flip) { _flipY = flip; }
    SpriteDrawMode DrawMode() const { return _mode; }
    void SetDrawMode(SpriteDrawMode mode) { _mode = mode; }
    /// World units; used when sliced (simple sprites take the sprite's own size).
    glm::vec2 Size() const { return _size; }
    void SetSize(glm::vec2 size) { _size = size; }
    /// nullptr: the default sprite material. The material must outlive the renderer.
    void SetMaterial(const Material* material) { _material = material; }

    void Collect(DrawList& list, const Camera& camera) override;

private:
    Sprite _sprite;
    Color _color;
    bool _flipX = false, _flipY = false;
    SpriteDrawMode _mode = SpriteDrawMode::Simple;
    glm::vec2 _size{1, 1};
    const Material* _material = nullptr;
    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
};

}  // namespace Engine

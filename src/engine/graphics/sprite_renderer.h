#pragma once

#include "engine/graphics/color.h"
#include "engine/graphics/renderable.h"
#include "engine/graphics/sprite.h"

#include <glm/glm.hpp>

#include <array>
#include <optional>
#include <vector>

namespace Engine {

class Material;

enum class SpriteDrawMode { Simple, Sliced };

/// The part of each of the nine cells of a sliced sprite worth drawing, as fractions of the cell (x0, y0, x1, y1,
/// y from the cell's bottom), cells from the bottom left row by row; a cell with x1 <= x0 is left out.
using SliceCells = std::array<glm::vec4, 9>;

/// The vertices (local units, y up) and indices of a sprite drawn at `size`: one quad when simple, nine when
/// sliced (the borders keep their size, scaled down together when the size is smaller than the borders). `cells`
/// draws only those parts of a sliced sprite's cells.
void BuildSpriteGeometry(const Sprite& sprite, SpriteDrawMode mode, glm::vec2 size, bool flipX, bool flipY,
                         glm::u8vec4 color, std::vector<Vertex>& vertices, std::vector<std::uint32_t>& indices,
                         const SliceCells* cells = nullptr);

/// The parts of the cells of a sliced sprite drawn at `size`, with `pixelsPerUnit` screen pixels per local unit and
/// `material` (nullptr: the default), that can shade a pixel: what lies clear in the picture, farther from
/// anything visible than filtering reads, changes nothing below it and is cut away. An outline keeps its rim.
/// nullopt when every cell is drawn whole.
std::optional<SliceCells> VisibleSliceCells(const Sprite& sprite, glm::vec2 size, glm::vec2 pixelsPerUnit,
                                            const Material* material);

/// The fewest texels of its picture that a screen pixel takes in, along the axis that takes in more, over the cells
/// of a sliced sprite drawn at `size` that can shade a pixel (as VisibleSliceCells finds them); the GL samples such
/// a sprite from log2 of that many levels below its picture down. 0 when the sprite is not sliced.
float FewestTexelsPerPixel(const Sprite& sprite, glm::vec2 size, glm::vec2 pixelsPerUnit, const Material* material);

/// Draws a sprite at its object's transform.
class SpriteRenderer final : public Renderable {
public:
    const Sprite& GetSprite() const { return _sprite; }
    void SetSprite(Sprite sprite) {
        _sprite = std::move(sprite);
        _cellsFor.reset();
    }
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
    /// FewestTexelsPerPixel of this renderer's sliced sprite, seen by a camera of `worldPixelsPerUnit` screen pixels
    /// per world unit; 0 when it draws simple.
    float FewestTexelsPerPixel(float worldPixelsPerUnit) const;

private:
    /// Screen pixels per local unit along each axis, for a camera of `worldPixelsPerUnit`.
    glm::vec2 ScreenPixelsPerUnit(float worldPixelsPerUnit) const;
    Sprite _sprite;
    Color _color;
    bool _flipX = false, _flipY = false;
    SpriteDrawMode _mode = SpriteDrawMode::Simple;
    glm::vec2 _size{1, 1};
    const Material* _material = nullptr;
    /// The visible cells of a sliced sprite, kept while what they depend on stays as it was.
    struct CellsKey {
        const Texture* texture = nullptr;
        std::uint32_t revision = 0;
        glm::vec4 rect{0}, border{0};
        glm::vec2 size{0}, pixelsPerUnit{0};
        const Material* material = nullptr;
        bool operator==(const CellsKey&) const = default;
    };
    std::optional<CellsKey> _cellsFor;
    std::optional<SliceCells> _cells;
};

}  // namespace Engine

#include "engine/graphics/sprite_renderer.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/material.h"
#include "engine/scene/game_object.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void BuildSpriteGeometry(const Sprite& sprite, SpriteDrawMode mode, glm::vec2 size, bool flipX, bool flipY,
                         glm::u8vec4 color, std::vector<Vertex>& vertices, std::vector<std::uint32_t>& indices,
                         const SliceCells* cells) {
    vertices.clear();
    indices.clear();
    const glm::vec2 texSize = sprite.texture ? sprite.texture->Size() : glm::vec2(1);
    const glm::vec4 r = sprite.texture ? sprite.rect : glm::vec4(0, 0, 1, 1);
    const bool sliced = mode == SpriteDrawMode::Sliced && sprite.HasBorder();
    if (mode == SpriteDrawMode::Simple) size = sprite.WorldSize();
    const glm::vec2 origin = -sprite.pivot * size;

    // Positions and texture coordinates along each axis: 2 stops when simple, 4 when sliced.
    float xs[4], ys[4], us[4], vs[4];
    int n = 2;
    const float u0 = r.x / texSize.x, u1 = (r.x + r.z) / texSize.x;
    const float vTop = r.y / texSize.y, vBottom = (r.y + r.w) / texSize.y;  // v grows downwards in the image
    if (!sliced) {
        xs[0] = 0, xs[1] = size.x, ys[0] = 0, ys[1] = size.y;
        us[0] = u0, us[1] = u1, vs[0] = vBottom, vs[1] = vTop;
    } else {
        n = 4;
        const glm::vec4 b = sprite.border / sprite.pixelsPerUnit;  // left, bottom, right, top in units
        const float sx = std::min(1.0f, b.x + b.z > 0 ? size.x / (b.x + b.z) : 1.0f);
        const float sy = std::min(1.0f, b.y + b.w > 0 ? size.y / (b.y + b.w) : 1.0f);
        xs[0] = 0, xs[1] = b.x * sx, xs[2] = size.x - b.z * sx, xs[3] = size.x;
        ys[0] = 0, ys[1] = b.y * sy, ys[2] = size.y - b.w * sy, ys[3] = size.y;
        us[0] = u0, us[1] = (r.x + sprite.border.x) / texSize.x, us[2] = (r.x + r.z - sprite.border.z) / texSize.x,
        us[3] = u1;
        vs[0] = vBottom, vs[1] = (r.y + r.w - sprite.border.y) / texSize.y, vs[2] = (r.y + sprite.border.w) / texSize.y,
        vs[3] = vTop;
    }
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            float x = origin.x + xs[i], y = origin.y + ys[j];
            // Flipping mirrors about the pivot.
            if (flipX) x = -x;
            if (flipY) y = -y;
            vertices.push_back({{x, y, 0}, {us[i], vs[j]}, color});
        }
    auto quad = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        if (flipX != flipY)
            indices.insert(indices.end(), {a, c, b, a, d, c});
        else
            indices.insert(indices.end(), {a, b, c, a, c, d});
    };
    // A point `f` of the way along a stop pair; the ends are the stops themselves, so that cut and whole cells
    // still meet exactly.
    auto along = [](float from, float to, float f) { return f <= 0 ? from : f >= 1 ? to : from + (to - from) * f; };
    for (int j = 0; j + 1 < n; ++j)
        for (int i = 0; i + 1 < n; ++i) {
            const auto a = static_cast<std::uint32_t>(j * n + i);
            if (!cells || n != 4) {
                quad(a, a + 1, a + n + 1, a + n);
                continue;
            }
            const glm::vec4 part = (*cells)[static_cast<std::size_t>(j) * 3 + static_cast<std::size_t>(i)];
            if (part.z <= part.x || part.w <= part.y) continue;
            if (part == glm::vec4(0, 0, 1, 1)) {
                quad(a, a + 1, a + n + 1, a + n);
                continue;
            }
            const auto first = static_cast<std::uint32_t>(vertices.size());
            const float px[2] = {part.x, part.z}, py[2] = {part.y, part.w};
            for (int cy = 0; cy < 2; ++cy)
                for (int cx = 0; cx < 2; ++cx) {
                    float x = origin.x + along(xs[i], xs[i + 1], px[cx]);
                    float y = origin.y + along(ys[j], ys[j + 1], py[cy]);
                    if (flipX) x = -x;
                    if (flipY) y = -y;
                    vertices.push_back(
                        {{x, y, 0}, {along(us[i], us[i + 1], px[cx]), along(vs[j], vs[j + 1], py[cy])}, color});
                }
            quad(first, first + 1, first + 3, first + 2);
        }
}

namespace {
/// Texel stops across and down a sliced sprite's picture (from its top left), and its cells' sizes in local units,
/// as the geometry lays them out.
struct SliceLayout {
    float tx[4], ty[4], wide[3], high[3];
    SliceLayout(const Sprite& sprite, glm::vec2 size) {
        const glm::vec4 r = sprite.rect, b = sprite.border;
        const float x[4] = {r.x, r.x + b.x, r.x + r.z - b.z, r.x + r.z};
        const float y[4] = {r.y + r.w, r.y + r.w - b.y, r.y + b.w, r.y};  // bottom row first
        const glm::vec4 inset = b / sprite.pixelsPerUnit;
        const float sx = std::min(1.0f, inset.x + inset.z > 0 ? size.x / (inset.x + inset.z) : 1.0f);
        const float sy = std::min(1.0f, inset.y + inset.w > 0 ? size.y / (inset.y + inset.w) : 1.0f);
        const float w[3] = {inset.x * sx, size.x - (inset.x + inset.z) * sx, inset.z * sx};
        const float h[3] = {inset.y * sy, size.y - (inset.y + inset.w) * sy, inset.w * sy};
        std::copy(x, x + 4, tx);
        std::copy(y, y + 4, ty);
        std::copy(w, w + 3, wide);
        std::copy(h, h + 3, high);
    }
    /// Whether cell (i, j) covers texels and takes room.
    bool Drawn(int i, int j) const { return tx[i + 1] > tx[i] && ty[j] > ty[j + 1] && wide[i] > 0 && high[j] > 0; }
    glm::vec2 TexelsPerPixel(int i, int j, glm::vec2 pixelsPerUnit) const {
        return glm::vec2(tx[i + 1] - tx[i], ty[j] - ty[j + 1]) / (glm::vec2(wide[i], high[j]) * pixelsPerUnit);
    }
};
}  // namespace

std::optional<SliceCells> VisibleSliceCells(const Sprite& sprite, glm::vec2 size, glm::vec2 pixelsPerUnit,
                                            const Material* material) {
    if (!sprite.texture || !sprite.HasBorder()) return std::nullopt;
    // A clear source pixel leaves the target as it was under these blends with the built-in shaders, whose alpha
    // is the picture's times the tint's.
    const Material& m = material ? *material : Material::Default();
    if (m.Blend() != BlendMode::Alpha && m.Blend() != BlendMode::Additive) return std::nullopt;
    if (&m.GetShader() != Shader::Sprite().get() && &m.GetShader() != Shader::Glow().get()) return std::nullopt;
    const SliceLayout layout(sprite, size);
    // Linear filtering of the first two mipmap levels reads up to four texels around a point; drawn at more than
    // two texels a pixel, smaller levels blur farther, and the cell is drawn whole.
    constexpr float kMargin = 4;
    SliceCells cells;
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            glm::vec4& part = cells[static_cast<std::size_t>(j) * 3 + static_cast<std::size_t>(i)];
            part = {0, 0, 1, 1};
            const float x0 = layout.tx[i], x1 = layout.tx[i + 1], top = layout.ty[j + 1], bottom = layout.ty[j];
            if (!layout.Drawn(i, j)) continue;
            const glm::vec2 texelsPerPixel = layout.TexelsPerPixel(i, j, pixelsPerUnit);
            if (!(texelsPerPixel.x <= 2 && texelsPerPixel.y <= 2)) continue;
            const glm::ivec4 reach{static_cast<int>(std::floor(x0 - kMargin)),
                                   static_cast<int>(std::floor(top - kMargin)),
                                   static_cast<int>(std::ceil(x1 - x0 + 2 * kMargin)),
                                   static_cast<int>(std::ceil(bottom - top + 2 * kMargin))};
            const glm::ivec4 seen = sprite.texture->VisibleBounds(reach);
            if (seen.z <= 0 || seen.w <= 0) {
                part = {0, 0, 0, 0};
                continue;
            }
            // What may shade a pixel, as fractions of the cell; y counts from the cell's bottom.
            const float left = (static_cast<float>(seen.x) - kMargin - x0) / (x1 - x0);
            const float right = (static_cast<float>(seen.x + seen.z) + kMargin - x0) / (x1 - x0);
            const float up = (bottom - (static_cast<float>(seen.y) - kMargin)) / (bottom - top);
            const float down = (bottom - (static_cast<float>(seen.y + seen.w) + kMargin)) / (bottom - top);
            part = {std::clamp(left, 0.f, 1.f), std::clamp(down, 0.f, 1.f), std::clamp(right, 0.f, 1.f),
                    std::clamp(up, 0.f, 1.f)};
            if (part.z <= part.x || part.w <= part.y) part = {0, 0, 0, 0};
        }
    return cells;
}

float FewestTexelsPerPixel(const Sprite& sprite, glm::vec2 size, glm::vec2 pixelsPerUnit, const Material* material) {
    if (!sprite.texture || !sprite.HasBorder()) return 0;
    const SliceLayout layout(sprite, size);
    const auto cells = VisibleSliceCells(sprite, size, pixelsPerUnit, material);
    float fewest = 0;
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            const glm::vec4 part =
                cells ? (*cells)[static_cast<std::size_t>(j) * 3 + static_cast<std::size_t>(i)] : glm::vec4(0, 0, 1, 1);
            if (!layout.Drawn(i, j) || part.z <= part.x) continue;
            const glm::vec2 texels = layout.TexelsPerPixel(i, j, pixelsPerUnit);
            const float taken = std::max(texels.x, texels.y);
            fewest = fewest > 0 ? std::min(fewest, taken) : taken;
        }
    return fewest;
}

glm::vec2 SpriteRenderer::ScreenPixelsPerUnit(float worldPixelsPerUnit) const {
    // What the local axes measure on screen (a turn about y narrows x).
    const glm::mat4& m = GetTransform().LocalToWorld();
    return glm::vec2(glm::length(glm::vec2(m[0])), glm::length(glm::vec2(m[1]))) * worldPixelsPerUnit;
}

float SpriteRenderer::FewestTexelsPerPixel(float worldPixelsPerUnit) const {
    if (_mode != SpriteDrawMode::Sliced) return 0;
    return Engine::FewestTexelsPerPixel(_sprite, _size, ScreenPixelsPerUnit(worldPixelsPerUnit), _material);
}

void SpriteRenderer::Collect(DrawList& list, const Camera& camera) {
    const glm::mat4& m = GetTransform().LocalToWorld();
    const SliceCells* cells = nullptr;
    if (_mode == SpriteDrawMode::Sliced && _sprite.texture) {
        const CellsKey key{_sprite.texture.get(),
                           _sprite.texture->Revision(),
                           _sprite.rect,
                           _sprite.border,
                           _size,
                           ScreenPixelsPerUnit(camera.PixelsPerUnit()),
                           _material};
        if (_cellsFor != key) {
            _cells = VisibleSliceCells(_sprite, key.size, key.pixelsPerUnit, _material);
            _cellsFor = key;
        }
        if (_cells) cells = &*_cells;
    }
    // The draw list copies the geometry, so every sprite builds it in the same scratch storage: a sprite drawn for
    // the first time takes no memory of its own.
    thread_local std::vector<Vertex> vertices;
    thread_local std::vector<std::uint32_t> indices;
    BuildSpriteGeometry(_sprite, _mode, _size, _flipX, _flipY, _color.ToBytes(), vertices, indices, cells);
    for (Vertex& v : vertices) v.position = glm::vec3(m * glm::vec4(v.position, 1));
    list.AddTriangles(vertices, indices, Key(), _material, _sprite.texture.get());
}

}  // namespace Engine

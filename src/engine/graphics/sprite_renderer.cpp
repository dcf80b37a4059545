#include "engine/graphics/sprite_renderer.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/material.h"
#include "engine/scene/game_object.h"

#include <algorithm>

namespace Engine {

void BuildSpriteGeometry(const Sprite& sprite, SpriteDrawMode mode, glm::vec2 size, bool flipX, bool flipY,
                         glm::u8vec4 color, std::vector<Vertex>& vertices, std::vector<std::uint32_t>& indices,
                         bool hollow) {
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
    for (int j = 0; j + 1 < n; ++j)
        for (int i = 0; i + 1 < n; ++i) {
            if (hollow && n == 4 && i == 1 && j == 1) continue;
            const auto a = static_cast<std::uint32_t>(j * n + i), b = a + 1, c = a + n + 1, d = a + n;
            if (flipX != flipY)
                indices.insert(indices.end(), {a, c, b, a, d, c});
            else
                indices.insert(indices.end(), {a, b, c, a, c, d});
        }
}

bool SlicedMiddleIsClear(const Sprite& sprite, glm::vec2 size, glm::vec2 pixelsPerUnit, const Material* material) {
    if (!sprite.texture || !sprite.HasBorder()) return false;
    // A clear source pixel leaves the target as it was under these blends with the built-in shaders, whose alpha
    // is the picture's times the tint's.
    const Material& m = material ? *material : Material::Default();
    if (m.Blend() != BlendMode::Alpha && m.Blend() != BlendMode::Additive) return false;
    if (&m.GetShader() != Shader::Sprite().get() && &m.GetShader() != Shader::Glow().get()) return false;
    const glm::vec4 r = sprite.rect, b = sprite.border;
    const glm::vec2 texels{r.z - b.x - b.z, r.w - b.y - b.w};
    if (texels.x <= 0 || texels.y <= 0) return false;
    // The middle's share of the size, as the geometry lays it out.
    const glm::vec4 inset = b / sprite.pixelsPerUnit;
    const float sx = std::min(1.0f, inset.x + inset.z > 0 ? size.x / (inset.x + inset.z) : 1.0f);
    const float sy = std::min(1.0f, inset.y + inset.w > 0 ? size.y / (inset.y + inset.w) : 1.0f);
    const glm::vec2 middle{size.x - (inset.x + inset.z) * sx, size.y - (inset.y + inset.w) * sy};
    if (middle.x <= 0 || middle.y <= 0) return true;  // no middle to draw
    // Drawn at more than two texels a pixel, smaller mipmaps blur the rim into the middle.
    const glm::vec2 texelsPerPixel = texels / (middle * pixelsPerUnit);
    if (!(texelsPerPixel.x <= 2 && texelsPerPixel.y <= 2)) return false;
    // Linear filtering of the first two levels reads up to four texels beyond the middle.
    constexpr int kMargin = 4;
    const glm::ivec4 read{static_cast<int>(r.x + b.x) - kMargin, static_cast<int>(r.y + b.w) - kMargin,
                          static_cast<int>(texels.x) + 2 * kMargin, static_cast<int>(texels.y) + 2 * kMargin};
    return sprite.texture->MaxAlpha(read) == 0;
}

void SpriteRenderer::Collect(DrawList& list, const Camera& camera) {
    const glm::mat4& m = GetTransform().LocalToWorld();
    bool hollow = false;
    if (_mode == SpriteDrawMode::Sliced) {
        // What the local axes measure on screen (a turn about y narrows x).
        const glm::vec2 scale{glm::length(glm::vec2(m[0])), glm::length(glm::vec2(m[1]))};
        hollow = SlicedMiddleIsClear(_sprite, _size, scale * camera.PixelsPerUnit(), _material);
    }
    BuildSpriteGeometry(_sprite, _mode, _size, _flipX, _flipY, _color.ToBytes(), _vertices, _indices, hollow);
    for (Vertex& v : _vertices) v.position = glm::vec3(m * glm::vec4(v.position, 1));
    list.AddTriangles(_vertices, _indices, Key(), _material, _sprite.texture.get());
}

}  // namespace Engine

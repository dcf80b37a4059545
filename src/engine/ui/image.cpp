/*
 * Builds the mesh of an image from its rectangle, sprite and type. BuildMesh chooses the path: a
 * sliced image goes to AddSliced, a radial fill to AddRadial, and a straight fill or simple image
 * becomes one quad, except that a straight fill of a bordered sprite is sliced too. A sliced image
 * without a sprite or borders ends at the plain quad. Nothing is stored between calls, so a
 * changed field shows in the next build.
 */
#include "engine/ui/image.h"

#include "engine/scene/game_object.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {

namespace {

glm::vec2 Lerp2(glm::vec2 a, glm::vec2 b, glm::vec2 t) { return a + (b - a) * t; }

// Cuts the rectangle into a 3 by 3 grid: the corners keep their border size while the edges and
// the middle stretch.
void AddSliced(UiMesh& mesh, const SpriteFrame& s, glm::vec4 r, float scale, Color tint) {
    const glm::vec2 lo{r.x, r.y}, hi{r.x + r.z, r.y + r.w};
    glm::vec2 bl{s.border.x * scale, s.border.y * scale}, tr{s.border.z * scale, s.border.w * scale};
    // Borders wider than the rectangle shrink in proportion.
    for (int a = 0; a < 2; ++a) {
        // Borders of 30 and 30 in a width of 40 are scaled by 40 / 60 to 20 each, which leaves the
        // middle column no width. Without this the grid lines would cross.
        const float total = bl[a] + tr[a], room = hi[a] - lo[a];
        if (total > room && total > 0) {
            bl[a] *= room / total;
            tr[a] *= room / total;
        }
    }
    const float xs[4] = {lo.x, lo.x + bl.x, hi.x - tr.x, hi.x};
    const float ys[4] = {lo.y, lo.y + bl.y, hi.y - tr.y, hi.y};
    const glm::vec2 uvLo{s.uv.x, s.uv.y}, uvHi{s.uv.z, s.uv.w};
    const glm::vec2 uvSpan = uvHi - uvLo;
    // Texture coordinates use the unshrunk border in sprite pixels: a border of 10 on a sprite 40
    // wide takes a quarter of the uv span. Squeezed corners thus still show their whole art.
    const float us[4] = {uvLo.x, uvLo.x + uvSpan.x * s.border.x / s.size.x, uvHi.x - uvSpan.x * s.border.z / s.size.x,
                         uvHi.x};
    const float vs[4] = {uvLo.y, uvLo.y + uvSpan.y * s.border.y / s.size.y, uvHi.y - uvSpan.y * s.border.w / s.size.y,
                         uvHi.y};
    // Cells without area add no quad.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            if (xs[x + 1] > xs[x] && ys[y + 1] > ys[y])
                mesh.AddQuad(s.texture, {xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}, {us[x], vs[y]}, {us[x + 1], vs[y + 1]},
                             tint);
}

/// A pie slice of the rectangle from angle a0 to a1 (radians, counter-clockwise from +x), as a triangle fan.
void AddRadial(UiMesh& mesh, const Texture* tex, glm::vec4 r, glm::vec4 uv, float a0, float a1, Color tint) {
    UiMesh::Part& p = mesh.For(tex);
    const glm::u8vec4 c = tint.ToBytes();
    const glm::vec2 lo{r.x, r.y}, size{r.z, r.w};
    auto at = [&](glm::vec2 t) { return Vertex{{lo + size * t, 0}, Lerp2({uv.x, uv.y}, {uv.z, uv.w}, t), c}; };
    // A point on the rectangle's edge in the direction of an angle, in 0..1 coordinates.
    auto edge = [](float a) {
        const glm::vec2 d{std::cos(a), std::sin(a)};
        // Stretches the unit direction until its longer axis reaches 0.5: angle 0 gives (1, 0.5)
        // and 45 degrees gives the corner (1, 1).
        const float k = 0.5f / std::max(std::abs(d.x), std::abs(d.y));
        return glm::vec2(0.5f) + d * k;
    };
    const auto base = static_cast<std::uint32_t>(p.vertices.size());
    p.vertices.push_back(at({0.5f, 0.5f}));
    // A step covers pi / 16 at most: a quarter turn takes 8 steps, so 10 vertices with the centre
    // and 8 triangles.
    const int steps = std::max(1, static_cast<int>(std::ceil(std::abs(a1 - a0) / (std::numbers::pi_v<float> / 16))));
    for (int i = 0; i <= steps; ++i) p.vertices.push_back(at(edge(a0 + (a1 - a0) * static_cast<float>(i) / steps)));
    for (int i = 0; i < steps; ++i) {
        p.indices.push_back(base);
        p.indices.push_back(base + 1 + static_cast<std::uint32_t>(i));
        p.indices.push_back(base + 2 + static_cast<std::uint32_t>(i));
    }
}

}  // namespace

glm::vec2 Image::PreferredSize() const { return _sprite ? _sprite->size : glm::vec2(-1, -1); }

void Image::BuildMesh(UiMesh& mesh, Color tint) const {
    const RectData* rd = GetGameObject().GetTransform().Rect();
    if (!rd) return;
    glm::vec4 r = rd->rect;
    // Without a sprite a default frame supplies the texture and uv for a plain colour.
    const SpriteFrame sprite = _sprite.value_or(SpriteFrame{});
    const glm::vec4 uv = sprite.uv;
    switch (type) {
        case Type::Sliced:
            if (_sprite && glm::any(glm::greaterThan(sprite.border, glm::vec4(0)))) {
                AddSliced(mesh, sprite, r, pixelsPerUnitMultiplier, tint);
                return;
            }
            break;
        case Type::Filled: {
            const float amount = std::clamp(fillAmount, 0.f, 1.f);
            if (amount <= 0) return;
            if (fillMethod == FillMethod::Radial360) {
                constexpr float pi = std::numbers::pi_v<float>;
                const float start = -pi / 2 + static_cast<float>(fillOrigin % 4) * pi / 2;  // bottom, right, top, left
                const float sweep = 2 * pi * amount;
                // Clockwise on screen runs towards smaller angles.
                if (fillClockwise)
                    AddRadial(mesh, sprite.texture, r, uv, start, start - sweep, tint);
                else
                    AddRadial(mesh, sprite.texture, r, uv, start, start + sweep, tint);
                return;
            }
            const int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
            glm::vec2 t0{0, 0}, t1{1, 1};
            // t0 and t1 bound the filled share in 0..1: an amount of 0.25 from origin 1 gives 0.75
            // to 1. In the plain quad the same range cuts the uv, so the sprite is revealed rather
            // than squeezed.
            if (fillOrigin == 0)
                t1[axis] = amount;
            else
                t0[axis] = 1 - amount;
            const glm::vec2 lo{r.x, r.y}, size{r.z, r.w};
            // A sprite with borders (a rounded bar) keeps its ends: the filled share is drawn sliced.
            if (_sprite && glm::any(glm::greaterThan(sprite.border, glm::vec4(0)))) {
                const glm::vec2 from = lo + size * t0, to = lo + size * t1;
                AddSliced(mesh, sprite, {from.x, from.y, to.x - from.x, to.y - from.y}, pixelsPerUnitMultiplier, tint);
                return;
            }
            mesh.AddQuad(sprite.texture, lo + size * t0, lo + size * t1, Lerp2({uv.x, uv.y}, {uv.z, uv.w}, t0),
                         Lerp2({uv.x, uv.y}, {uv.z, uv.w}, t1), tint);
            return;
        }
        case Type::Simple:
            if (preserveAspect && _sprite && sprite.size.x > 0 && sprite.size.y > 0) {
                const float aspect = sprite.size.x / sprite.size.y;
                // A sprite of aspect 2 in a 300 by 100 rectangle becomes 200 wide; the pivot
                // divides the spare 100, so a pivot of 0.5 moves the left edge by 50.
                if (r.z / r.w > aspect) {
                    const float w = r.w * aspect;
                    r.x += (r.z - w) * rd->pivot.x;
                    r.z = w;
                } else {
                    const float h = r.z / aspect;
                    r.y += (r.w - h) * rd->pivot.y;
                    r.w = h;
                }
            }
            break;
    }
    mesh.AddQuad(sprite.texture, {r.x, r.y}, {r.x + r.z, r.y + r.w}, {uv.x, uv.y}, {uv.z, uv.w}, tint);
}

}  // namespace Engine

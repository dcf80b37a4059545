/*
 * Estimates how many pixels a set of draw commands shades by geometry alone, without touching the
 * GPU. AddFill projects each triangle to pixels, has it clipped to the command's visible rectangle
 * and sums the areas into the caller's totals. Areas are added without regard to overlap, so a
 * frame can total many times the size of its target.
 */
#include "fill_meter.h"

#include "engine/graphics/material.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Cadenzo::Bench {

namespace {
/// Up to 3 + 4 corners: a triangle cut by the four sides of a rectangle.
struct Polygon {
    // Each cut of a convex shape adds at most one corner, so four cuts of a triangle reach seven.
    std::array<glm::vec2, 8> points{};
    int count = 0;
};

/// Keeps the part of `in` where `inside` holds; `cross` finds where an edge meets the side.
template <class Inside, class Cross>
Polygon ClipSide(const Polygon& in, Inside inside, Cross cross) {
    Polygon out;
    for (int i = 0; i < in.count; ++i) {
        // Walks the edges in order, wrapping from the last corner to the first. An inside corner
        // is kept, and an edge that changes sides adds its crossing point: cutting off one corner
        // of a triangle leaves four points.
        const glm::vec2 p = in.points[i], q = in.points[(i + 1) % in.count];
        const bool pIn = inside(p), qIn = inside(q);
        if (pIn && out.count < 8) out.points[out.count++] = p;
        if (pIn != qIn && out.count < 8) out.points[out.count++] = cross(p, q);
    }
    return out;
}
}  // namespace

double ClippedTriangleArea(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec4 rect) {
    Polygon poly;
    poly.points[0] = a;
    poly.points[1] = b;
    poly.points[2] = c;
    poly.count = 3;
    // Called only for edges with one end on each side, so q.x - p.x is not zero. From (0,0) to
    // (4,2), the side x = 1 is met at y = 0.5.
    auto atX = [](float x) {
        return [x](glm::vec2 p, glm::vec2 q) { return glm::vec2{x, p.y + (q.y - p.y) * (x - p.x) / (q.x - p.x)}; };
    };
    auto atY = [](float y) {
        return [y](glm::vec2 p, glm::vec2 q) { return glm::vec2{p.x + (q.x - p.x) * (y - p.y) / (q.y - p.y), y}; };
    };
    poly = ClipSide(poly, [&](glm::vec2 p) { return p.x >= rect.x; }, atX(rect.x));
    poly = ClipSide(poly, [&](glm::vec2 p) { return p.x <= rect.z; }, atX(rect.z));
    poly = ClipSide(poly, [&](glm::vec2 p) { return p.y >= rect.y; }, atY(rect.y));
    poly = ClipSide(poly, [&](glm::vec2 p) { return p.y <= rect.w; }, atY(rect.w));
    // The shoelace sum gives twice the signed area; the sign depends on the winding, hence the
    // absolute value. The triangle (0,0), (4,0), (0,4) has area 8, and 4 once cut to the square
    // 0..2. A shape clipped away entirely gives 0.
    double twice = 0;
    for (int i = 0; i < poly.count; ++i) {
        const glm::vec2 p = poly.points[i], q = poly.points[(i + 1) % poly.count];
        twice += static_cast<double>(p.x) * q.y - static_cast<double>(q.x) * p.y;
    }
    return std::abs(twice) / 2;
}

void AddFill(const Engine::DrawList& list, std::size_t firstCommand, const glm::mat4& viewProjection, glm::ivec2 size,
             const std::string& source, FillCounts& counts) {
    const auto commands = list.Commands();
    const auto vertices = list.Vertices();
    const auto indices = list.Indices();
    const double screen = static_cast<double>(size.x) * size.y;
    auto toPixels = [&](std::uint32_t index) {
        const glm::vec4 p = viewProjection * glm::vec4(vertices[index].position, 1);
        // The lower limit keeps the divide from hitting zero or flipping sign.
        const float w = p.w > 1e-6f ? p.w : 1e-6f;
        return glm::vec2{(p.x / w * 0.5f + 0.5f) * size.x, (p.y / w * 0.5f + 0.5f) * size.y};
    };
    for (std::size_t i = firstCommand; i < commands.size(); ++i) {
        const Engine::DrawCommand& c = commands[i];
        // Held as left, bottom, right, top, whereas a scissor holds a corner and a size: (100, 50,
        // 200, 100) becomes (100, 50, 300, 150), then is limited to the target.
        glm::vec4 rect{0, 0, size.x, size.y};
        if (c.hasScissor)
            rect = {std::max<float>(0, c.scissor.x), std::max<float>(0, c.scissor.y),
                    std::min<float>(size.x, c.scissor.x + c.scissor.z),
                    std::min<float>(size.y, c.scissor.y + c.scissor.w)};
        if (rect.z <= rect.x || rect.w <= rect.y) continue;
        double area = 0;
        for (std::uint32_t k = c.firstIndex; k + 2 < c.firstIndex + c.indexCount; k += 3)
            area += ClippedTriangleArea(toPixels(indices[k]), toPixels(indices[k + 1]), toPixels(indices[k + 2]), rect);
        const Engine::Material& m = c.material ? *c.material : Engine::Material::Default();
        const bool blended = m.Blend() != Engine::BlendMode::Opaque;
        counts.pixels += area;
        if (blended) counts.blendedPixels += area;
        // Compares the command's summed area, overlaps included. At 1920 by 1080 the limit is
        // 1,036,800 pixels.
        if (area >= screen / 2) {
            ++counts.largeDraws;
            if (blended) ++counts.largeBlended;
        }
        counts.bySource[source] += area;
    }
}

}  // namespace Cadenzo::Bench

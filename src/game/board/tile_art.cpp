/*
 * Draws the board's pictures in memory and hands them out as sprites. A request reuses the shape's
 * texture while it is alive; otherwise each pixel becomes a point of the -1..1 picture, and
 * coverage, rim and halo are read off its signed distance to the outline, negative inside. Glow
 * and spark compute their alpha directly instead. Sprites of different world sizes share one
 * texture.
 */
#include "game/board/tile_art.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

namespace Cadenzo {

namespace {

constexpr int kSize = 128;

// `half` includes the corner radius: the box is shrunk by r and the distance grown back by it, so
// r must not exceed the smaller half side.
float Box(glm::vec2 p, glm::vec2 half, float r) {
    const glm::vec2 q = glm::abs(p) - half + glm::vec2(r);
    return glm::length(glm::max(q, glm::vec2(0))) + std::min(std::max(q.x, q.y), 0.f) - r;
}

// r runs from the centre to a flat side, not to a corner. Swapping x and y puts corners on the
// vertical axis, at r / 0.866: about 0.92 for r 0.8.
float Hexagon(glm::vec2 p, float r) {
    const glm::vec3 k{-0.866025404f, 0.5f, 0.577350269f};
    p = glm::abs(glm::vec2(p.y, p.x));
    p -= 2.f * std::min(glm::dot(glm::vec2(k.x, k.y), p), 0.f) * glm::vec2(k.x, k.y);
    p -= glm::vec2(std::clamp(p.x, -k.z * r, k.z * r), r);
    return glm::length(p) * (p.y < 0 ? -1.f : 1.f);
}

// Mirroring folds the five points onto the one at (0, r), so a single edge needs measuring. Tips
// lie at r and notches at rf * r: 0.95 and 0.45 put the notches at about 0.43.
float Star(glm::vec2 p, float r, float rf) {
    const glm::vec2 k1{0.809016994375f, -0.587785252292f};
    const glm::vec2 k2{-k1.x, k1.y};
    p.x = std::fabs(p.x);
    p -= 2.f * std::max(glm::dot(k1, p), 0.f) * k1;
    p -= 2.f * std::max(glm::dot(k2, p), 0.f) * k2;
    p.x = std::fabs(p.x);
    p.y -= r;
    const glm::vec2 ba = rf * glm::vec2(-k1.y, k1.x) - glm::vec2(0, 1);
    const float h = std::clamp(glm::dot(p, ba) / glm::dot(ba, ba), 0.f, r);
    return glm::length(p - ba * h) * ((p.y * ba.x - p.x * ba.y) < 0 ? -1.f : 1.f);
}

float Segment(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    const glm::vec2 pa = p - a, ba = b - a;
    const float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.f, 1.f);
    return glm::length(pa - ba * h);
}

/// Signed distance in units of the half size (the picture spans -1..1).
float Distance(TileShape shape, glm::vec2 p) {
    switch (shape) {
        case TileShape::RoundSquare:
            return Box(p, {0.86f, 0.86f}, 0.3f);
        case TileShape::Diamond:
            return Box(glm::vec2((p.x + p.y), (p.y - p.x)) * 0.70710678f, {0.62f, 0.62f}, 0.14f);
        case TileShape::Hexagon:
            return Hexagon(p, 0.8f) - 0.06f;
        case TileShape::Star:
            return Star(p * glm::vec2(1, -1) + glm::vec2(0, 0.08f), 0.95f, 0.45f) - 0.04f;
        case TileShape::Circle:
            return glm::length(p) - 0.86f;
        case TileShape::Chevron:
            return std::min(Segment(p, {-0.62f, -0.28f}, {0, 0.34f}), Segment(p, {0.62f, -0.28f}, {0, 0.34f})) - 0.17f;
        case TileShape::Capsule:
            return Box(p, {0.8f, 0.92f}, 0.8f);
        case TileShape::Ring:
            return std::fabs(glm::length(p) - 0.78f) - 0.1f;
        case TileShape::Glow:
        case TileShape::Spark:
            return glm::length(p) - 1.f;
    }
    return 1;
}

std::shared_ptr<Engine::Texture> Draw(TileShape shape) {
    const int w = kSize, h = kSize;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w * h * 4));
    const float px = 2.f / kSize;  // one pixel in picture units
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const glm::vec2 p{(x + 0.5f) * px - 1.f, 1.f - (y + 0.5f) * px};
            float r = 1, g = 1, b = 1, a = 0;
            if (shape == TileShape::Glow) {
                const float d = glm::length(p);
                // The max matters in the corners, where d exceeds 1: a negative base with a
                // fractional exponent gives NaN.
                a = std::pow(std::max(0.f, 1.f - d), 2.2f);
            } else if (shape == TileShape::Spark) {
                const float d = glm::length(p);
                // A core plus rays: x * y is 0 on the axes, so (0.5, 0) gets about 0.11 + 0.25,
                // while a diagonal point equally far out stays near 0.11. The centre sums to 1.5,
                // hence the cap.
                a = std::exp(-d * d * 9.f) + 0.5f * std::exp(-std::fabs(p.x * p.y) * 60.f) * std::max(0.f, 1 - d);
                a = std::min(1.f, a);
            } else {
                const float d = Distance(shape, p);
                // Fades over one pixel across the outline: 1 from half a pixel inside, 0.5 on it,
                // 0 from half a pixel outside.
                const float cover = std::clamp(0.5f - d / px, 0.f, 1.f);
                // A lit top, a darker base and a bright rim: the tint colours the body, the rim stays pale.
                const float shade = 0.78f + 0.22f * std::clamp((p.y + 1.f) * 0.5f, 0.f, 1.f);
                const float rim = std::clamp(1.f - std::fabs(d + 0.06f) / 0.06f, 0.f, 1.f);
                const float shine = std::clamp(1.f - glm::length(p - glm::vec2(-0.3f, 0.45f)) / 0.45f, 0.f, 1.f);
                const float v = std::min(1.f, shade + 0.5f * rim + 0.25f * shine * shine);
                r = g = b = v;
                a = cover;
                // A soft halo just outside the shape.
                const float halo = std::clamp(1.f - d / 0.12f, 0.f, 1.f) * 0.35f * (d > 0 ? 1.f : 0.f);
                a = std::max(a, halo);
            }
            const std::size_t i = static_cast<std::size_t>(y * w + x) * 4;
            pixels[i + 0] = static_cast<std::uint8_t>(std::lround(r * 255));
            pixels[i + 1] = static_cast<std::uint8_t>(std::lround(g * 255));
            pixels[i + 2] = static_cast<std::uint8_t>(std::lround(b * 255));
            pixels[i + 3] = static_cast<std::uint8_t>(std::lround(std::clamp(a, 0.f, 1.f) * 255));
        }
    return Engine::Texture::FromPixels(w, h, pixels);
}

}  // namespace

Engine::Sprite TileArt::Get(TileShape shape, float worldSize) {
    // Kept while any sprite uses them: a texture belongs to the drawing context it was first drawn in.
    static std::array<std::weak_ptr<Engine::Texture>, 10> textures;
    // The enum value is the index, so a new shape needs a larger array. An expired entry means the
    // picture is drawn again.
    std::shared_ptr<Engine::Texture> texture = textures[static_cast<std::size_t>(shape)].lock();
    if (!texture) {
        texture = Draw(shape);
        textures[static_cast<std::size_t>(shape)] = texture;
    }
    Engine::Sprite sprite = Engine::Sprite::Whole(texture, kSize / worldSize);
    if (shape == TileShape::Capsule) {
        // The 56-pixel ends hold the round caps and leave 16 rows to stretch, close to the
        // capsule's straight part, |y| < 0.12 or about 15 rows.
        sprite.border = {8, 56, 8, 56};
        sprite.pivot = {0.5f, 0.f};
    }
    return sprite;
}

}  // namespace Cadenzo

// Weak stand-ins for the drawing and input definitions that the renderer and the platform layer provide, so the UI
// tests link on their own. The real (strong) definitions replace them; delete this file once both are in.
#include "engine/graphics/color.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/renderable.h"
#include "engine/platform/input.h"

#include <algorithm>
#include <cmath>

namespace Engine {

[[gnu::weak]] void Renderable::OnEnable() {}
[[gnu::weak]] void Renderable::OnDisable() {}

[[gnu::weak]] glm::u8vec4 Color::ToBytes() const {
    auto b = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); };
    // `this->b` is the blue channel; plain `b` here names the lambda.
    return {b(r), b(g), b(this->b), b(a)};
}
[[gnu::weak]] Color Color::Hex(std::string_view hex) {
    if (!hex.empty() && hex[0] == '#') hex.remove_prefix(1);
    // A length other than 6 or 8 digits yields white instead of an error.
    if (hex.size() != 6 && hex.size() != 8) return White();
    // Alpha starts at 1 and stays so for six digits: "#FF0000" gives (1, 0, 0, 1).
    float c[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < hex.size() / 2; ++i)
        c[i] = std::stoi(std::string(hex.substr(i * 2, 2)), nullptr, 16) / 255.f;
    return {c[0], c[1], c[2], c[3]};
}
// `t` is not clamped, so values outside 0..1 extrapolate.
[[gnu::weak]] Color Color::Lerp(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

[[gnu::weak]] void DrawList::AddTriangles(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                                          SortKey key, const Material* material, const Texture* texture) {
    // Taken before the vertices are appended, because the caller's indices count from its own
    // first vertex: with 4 vertices already stored, index 2 becomes 6.
    const auto base = static_cast<std::uint32_t>(_vertices.size());
    DrawCommand c;
    c.key = key;
    c.material = material;
    c.texture = texture;
    c.firstIndex = static_cast<std::uint32_t>(_indices.size());
    c.indexCount = static_cast<std::uint32_t>(indices.size());
    // Only the innermost scissor is copied, without intersecting it with outer ones; a later pop
    // leaves this command unchanged.
    if (!_scissors.empty()) {
        c.hasScissor = true;
        c.scissor = _scissors.back();
    }
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
    for (auto i : indices) _indices.push_back(base + i);
    _commands.push_back(c);
}
[[gnu::weak]] void DrawList::PushScissor(const glm::ivec4& rect) { _scissors.push_back(rect); }
// Needs an earlier unmatched push.
[[gnu::weak]] void DrawList::PopScissor() { _scissors.pop_back(); }


}  // namespace Engine

/*
 * Builds up one frame's geometry as three growing arrays: vertices, indices, and commands that
 * each mark a run in the other two. Both adding paths end in AddTrianglesInPlace, which opens a
 * command through Begin and then grows the arrays. Begin stamps the command with the scissor on
 * top of the stack, so a push or pop affects only commands added after it.
 */
#include "engine/graphics/draw_list.h"

#include <algorithm>

namespace Engine {

DrawCommand& DrawList::Begin(SortKey key, const Material* material, const Texture* texture) {
    DrawCommand command;
    command.key = key;
    command.sequence = static_cast<std::uint32_t>(_commands.size());
    command.material = material;
    command.texture = texture;
    if (!_scissors.empty()) {
        command.hasScissor = true;
        command.scissor = _scissors.back();
    }
    // Both starts are read from the current array sizes, so Begin has to run before the command's
    // own vertices and indices are appended.
    command.firstIndex = static_cast<std::uint32_t>(_indices.size());
    command.firstVertex = static_cast<std::uint32_t>(_vertices.size());
    return _commands.emplace_back(command);
}

void DrawList::AddTriangles(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices, SortKey key,
                            const Material* material, const Texture* texture) {
    if (vertices.empty() || indices.empty()) return;
    std::ranges::copy(vertices, AddTrianglesInPlace(vertices.size(), indices, key, material, texture).begin());
}

std::span<Vertex> DrawList::AddTrianglesInPlace(std::size_t count, std::span<const std::uint32_t> indices, SortKey key,
                                                const Material* material, const Texture* texture) {
    if (count == 0 || indices.empty()) return {};
    DrawCommand& command = Begin(key, material, texture);
    const std::size_t base = _vertices.size();
    _vertices.resize(base + count);
    // Stored indices count from the start of the whole list: with 100 vertices already held, a
    // quad's 0, 1, 2, 0, 2, 3 becomes 100, 101, 102, 100, 102, 103.
    for (std::uint32_t i : indices) _indices.push_back(static_cast<std::uint32_t>(base) + i);
    command.indexCount = static_cast<std::uint32_t>(indices.size());
    command.vertexCount = static_cast<std::uint32_t>(count);
    return std::span<Vertex>(_vertices).subspan(base, count);
}

void DrawList::AddQuad(const Vertex (&corners)[4], SortKey key, const Material* material, const Texture* texture) {
    static constexpr std::uint32_t kQuad[6] = {0, 1, 2, 0, 2, 3};
    AddTriangles(corners, kQuad, key, material, texture);
}

void DrawList::PushScissor(const glm::ivec4& rect) {
    glm::ivec4 r = rect;
    if (!_scissors.empty()) {
        const glm::ivec4& o = _scissors.back();
        const int x0 = std::max(r.x, o.x), y0 = std::max(r.y, o.y);
        const int x1 = std::min(r.x + r.z, o.x + o.z), y1 = std::min(r.y + r.w, o.y + o.w);
        // {50, 50, 100, 100} inside {0, 0, 100, 100} gives {50, 50, 50, 50}. Rectangles that do
        // not meet get width or height 0 instead of a negative one.
        r = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    }
    _scissors.push_back(r);
}

void DrawList::PopScissor() {
    if (!_scissors.empty()) _scissors.pop_back();
}

}  // namespace Engine

#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

class Material;
class Texture;

/// One vertex of the batching renderer: position in world (or canvas) space, texture coordinate, colour.
struct Vertex {
    glm::vec3 position;
    glm::vec2 uv;
    glm::u8vec4 color;
};

/// Where a draw goes in the shared order: sorting layer first, then the signed order, then submission.
struct SortKey {
    std::int32_t layer = 0;
    std::int32_t order = 0;
    bool operator==(const SortKey&) const = default;
};

/// A run of indexed triangles with one material, one texture and an optional scissor rectangle (in render-target
/// pixels, origin bottom left).
struct DrawCommand {
    SortKey key;
    std::uint32_t sequence = 0;
    const Material* material = nullptr;  ///< nullptr: the default sprite material (alpha blended, no culling)
    const Texture* texture = nullptr;    ///< nullptr: plain white
    bool hasScissor = false;
    glm::ivec4 scissor{0};  ///< x, y, width, height
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    /// The command's own vertices, which its indices point into.
    std::uint32_t firstVertex = 0;
    std::uint32_t vertexCount = 0;
    std::uint32_t batch = 0;  ///< set by BuildBatches: the draw call the command went to
};

/// What the renderables of one camera submit in a frame. The renderer sorts the commands stably by key and
/// merges neighbours that share material, texture and scissor into one draw call.
class DrawList final {
public:
    void Clear() {
        _vertices.clear();
        _indices.clear();
        _commands.clear();
    }

    /// Appends triangles; `indices` count from the first of `vertices`.
    void AddTriangles(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices, SortKey key,
                      const Material* material, const Texture* texture);
    /// Appends triangles over `count` new vertices that the caller fills through the span answered (valid until the
    /// next addition), so that nothing is copied through a buffer of the caller's; `indices` count from the first of
    /// them. Nothing is added, and the span is empty, when either count is 0.
    std::span<Vertex> AddTrianglesInPlace(std::size_t count, std::span<const std::uint32_t> indices, SortKey key,
                                          const Material* material, const Texture* texture);
    /// Appends one quad given its four corners (bottom left, bottom right, top right, top left).
    void AddQuad(const Vertex (&corners)[4], SortKey key, const Material* material, const Texture* texture);

    /// Scissor applied to the commands added until it is popped (nested scissors intersect).
    void PushScissor(const glm::ivec4& rect);
    void PopScissor();

    std::span<const Vertex> Vertices() const { return _vertices; }
    std::span<const std::uint32_t> Indices() const { return _indices; }
    std::span<const DrawCommand> Commands() const { return _commands; }
    std::vector<DrawCommand>& MutableCommands() { return _commands; }

private:
    DrawCommand& Begin(SortKey key, const Material* material, const Texture* texture);
    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<DrawCommand> _commands;
    std::vector<glm::ivec4> _scissors;
};

}  // namespace Engine

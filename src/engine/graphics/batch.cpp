#include "engine/graphics/batch.h"

#include <algorithm>
#include <limits>

namespace Engine {

namespace {

constexpr std::uint32_t kNoBatch = std::numeric_limits<std::uint32_t>::max();

bool SameState(const Batch& b, const DrawCommand& c) {
    return b.material == c.material && b.texture == c.texture && b.hasScissor == c.hasScissor &&
           (!c.hasScissor || b.scissor == c.scissor);
}

/// Rectangles that share an edge do not overlap: no pixel centre lies in both.
bool Overlap(const glm::vec4& a, const glm::vec4& b) { return a.x < b.z && b.x < a.z && a.y < b.w && b.y < a.w; }

glm::vec4 Union(const glm::vec4& a, const glm::vec4& b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.z, b.z), std::max(a.w, b.w)};
}

/// The screen rectangle of a command's vertices, each taken once however many triangles share it; all of the
/// screen when a vertex lies at or behind the eye.
glm::vec4 ScreenBounds(const DrawCommand& c, std::span<const Vertex> vertices, const glm::mat4& viewProjection) {
    constexpr float kFar = std::numeric_limits<float>::max();
    glm::vec4 box{kFar, kFar, -kFar, -kFar};
    for (const Vertex& v : vertices.subspan(c.firstVertex, c.vertexCount)) {
        const glm::vec4 p = viewProjection * glm::vec4(v.position, 1);
        if (!(p.w > 1e-6f)) return {-kFar, -kFar, kFar, kFar};
        const glm::vec2 at{p.x / p.w, p.y / p.w};
        box = {std::min(box.x, at.x), std::min(box.y, at.y), std::max(box.z, at.x), std::max(box.w, at.y)};
    }
    return box;
}

}  // namespace

void BuildBatches(DrawList& list, const glm::mat4& viewProjection, std::vector<std::uint32_t>& indices,
                  std::vector<Batch>& batches) {
    indices.clear();
    batches.clear();
    auto& commands = list.MutableCommands();
    // The sequence makes every key distinct, so a plain sort is stable here, and unlike stable_sort it needs no
    // buffer.
    std::sort(commands.begin(), commands.end(), [](const DrawCommand& a, const DrawCommand& b) {
        if (a.key.layer != b.key.layer) return a.key.layer < b.key.layer;
        if (a.key.order != b.key.order) return a.key.order < b.key.order;
        return a.sequence < b.sequence;
    });
    // No more batches than commands; room for that many keeps a frame with more batches than before off the heap.
    if (commands.size() > batches.capacity()) batches.reserve(std::max(commands.size(), 2 * batches.capacity()));
    const auto vertices = list.Vertices();
    const auto source = list.Indices();
    // First which batch each command goes to: the latest one of its state, if every batch after it stays clear of
    // the command, so moving the command back to it cannot change what covers what.
    for (DrawCommand& c : commands) {
        c.batch = kNoBatch;
        if (c.indexCount == 0) continue;
        const glm::vec4 box = ScreenBounds(c, vertices, viewProjection);
        std::size_t target = batches.size();
        for (std::size_t i = batches.size(), steps = 0; i-- > 0 && steps < kBatchLookBack; ++steps) {
            if (SameState(batches[i], c)) {
                target = i;
                break;
            }
            if (Overlap(batches[i].bounds, box)) break;
        }
        if (target == batches.size()) {
            batches.push_back({c.material, c.texture, c.hasScissor, c.scissor, 0, 0, box});
        } else {
            batches[target].bounds = Union(batches[target].bounds, box);
        }
        batches[target].indexCount += c.indexCount;
        c.batch = static_cast<std::uint32_t>(target);
    }
    // Then the indices, contiguous per batch and in submission order within it.
    std::uint32_t total = 0;
    for (Batch& b : batches) {
        b.firstIndex = total;
        total += b.indexCount;
        b.indexCount = 0;
    }
    // After the clear, resize would grow to the exact count, so a frame a little fuller than any before would
    // reallocate each time; doubling keeps that to a few times in a run.
    if (total > indices.capacity()) indices.reserve(std::max<std::size_t>(total, 2 * indices.capacity()));
    indices.resize(total);
    for (const DrawCommand& c : commands) {
        if (c.batch == kNoBatch) continue;
        Batch& b = batches[c.batch];
        std::copy_n(source.begin() + c.firstIndex, c.indexCount, indices.begin() + b.firstIndex + b.indexCount);
        b.indexCount += c.indexCount;
    }
}

}  // namespace Engine

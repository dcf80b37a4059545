#pragma once

#include "engine/graphics/draw_list.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace Engine {

/// One draw call: a contiguous run of the reordered index buffer sharing material, texture and scissor.
struct Batch {
    const Material* material = nullptr;
    const Texture* texture = nullptr;
    bool hasScissor = false;
    glm::ivec4 scissor{0};
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    /// What the batch covers on screen (normalised device x0, y0, x1, y1); the whole screen when unknown.
    glm::vec4 bounds{0};
};

/// How far back a command may move to join an earlier batch of its state.
inline constexpr std::size_t kBatchLookBack = 24;

/// Sorts the list's commands stably by (layer, order, sequence), writes their indices in that order to `indices`
/// and gathers commands with equal material, texture and scissor into `batches`. A command joins the latest batch
/// of its state when nothing drawn between that batch and itself overlaps it on screen (`viewProjection` maps its
/// vertices there), so the picture is the same as drawing every command in order.
void BuildBatches(DrawList& list, const glm::mat4& viewProjection, std::vector<std::uint32_t>& indices,
                  std::vector<Batch>& batches);

}  // namespace Engine

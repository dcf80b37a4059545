#pragma once

#include "engine/graphics/draw_list.h"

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
};

/// Sorts the list's commands stably by (layer, order, sequence), writes their indices in that order to `indices`
/// and merges neighbours with equal material, texture and scissor into `batches`.
void BuildBatches(DrawList& list, std::vector<std::uint32_t>& indices, std::vector<Batch>& batches);

}  // namespace Engine

#include "engine/graphics/batch.h"

#include <algorithm>

namespace Engine {

void BuildBatches(DrawList& list, std::vector<std::uint32_t>& indices, std::vector<Batch>& batches) {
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
    const auto source = list.Indices();
    for (const DrawCommand& c : commands) {
        if (c.indexCount == 0) continue;
        const auto first = static_cast<std::uint32_t>(indices.size());
        indices.insert(indices.end(), source.begin() + c.firstIndex, source.begin() + c.firstIndex + c.indexCount);
        if (!batches.empty()) {
            Batch& last = batches.back();
            if (last.material == c.material && last.texture == c.texture && last.hasScissor == c.hasScissor &&
                (!c.hasScissor || last.scissor == c.scissor)) {
                last.indexCount += c.indexCount;
                continue;
            }
        }
        batches.push_back({c.material, c.texture, c.hasScissor, c.scissor, first, c.indexCount});
    }
}

}  // namespace Engine

#include "engine/graphics/frame_room.h"

#include <array>

namespace Engine {

namespace {
constexpr std::size_t kVertices = 4096, kIndices = 8192, kCommands = 512;
}  // namespace

void KeepFrameRoom(DrawList& list, std::vector<std::uint32_t>& indices, std::vector<Batch>& batches) {
    indices.reserve(kIndices);
    batches.reserve(kCommands);
    // The list grows only through what is added to it: one command per slot of room, the last holding the vertices
    // and indices, then cleared, which keeps the storage.
    static constexpr std::array<std::uint32_t, 1> kOne{0};
    for (std::size_t i = 1; i < kCommands; ++i) list.AddTrianglesInPlace(1, kOne, {}, nullptr, nullptr);
    const std::vector<std::uint32_t> many(kIndices, 0);
    list.AddTrianglesInPlace(kVertices, many, {}, nullptr, nullptr);
    list.Clear();
}

}  // namespace Engine

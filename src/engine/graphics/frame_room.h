#pragma once

#include "engine/graphics/batch.h"
#include "engine/graphics/draw_list.h"

#include <cstdint>
#include <vector>

namespace Engine {

/// Gives a frame's draw list, its reordered indices and its batches room for a full song screen before their first
/// use (a few times what the densest chart's fullest frame holds), so that a frame fuller than any drawn before it
/// does not grow them mid-song. Clearing the list afterwards keeps the room.
void KeepFrameRoom(DrawList& list, std::vector<std::uint32_t>& indices, std::vector<Batch>& batches);

}  // namespace Engine

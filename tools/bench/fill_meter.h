#pragma once

#include "engine/graphics/draw_list.h"

#include <glm/glm.hpp>

#include <map>
#include <string>

namespace Cadenzo::Bench {

/// The pixels one drawn frame fills, summed over every triangle clipped to the target and its scissor: what the
/// rasteriser shades, independent of how busy the machine is.
struct FillCounts {
    double pixels = 0;         ///< all draws
    double blendedPixels = 0;  ///< draws that read the target back (alpha, additive, premultiplied)
    int largeDraws = 0;        ///< draws (commands) that cover at least half the target
    int largeBlended = 0;      ///< of those, the blended ones
    /// Pixels by where they come from ("camera / object"), for finding the layers worth cutting.
    std::map<std::string, double> bySource;
};

/// Adds the commands of `list` from `firstCommand` on, drawn with `viewProjection` into a target of `size`, to
/// `counts` under `source`.
void AddFill(const Engine::DrawList& list, std::size_t firstCommand, const glm::mat4& viewProjection, glm::ivec2 size,
             const std::string& source, FillCounts& counts);

/// The area in pixels of the triangle `a b c` (render pixels) inside the rectangle x0..x1, y0..y1.
double ClippedTriangleArea(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec4 rect);

}  // namespace Cadenzo::Bench

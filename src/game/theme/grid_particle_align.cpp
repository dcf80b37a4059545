/*
 * Computes a staggered grid position for each child, then subtracts the mean so that the positions
 * average to zero.
 */
#include "game/theme/grid_particle_align.h"

#include "engine/scene/game_object.h"

#include <algorithm>
#include <vector>

namespace Cadenzo {

void GridParticleAlign::Align() {
    auto& object = GetGameObject();
    const std::size_t n = object.ChildCount();
    if (n == 0) return;
    const float d = _distanceSquare;
    // At least 1, since the row index divides by it.
    const int k = std::max(1, static_cast<int>(_squareInRow));
    std::vector<glm::vec3> positions(n);
    glm::vec3 mean(0);
    for (std::size_t i = 0; i < n; ++i) {
        const int r = static_cast<int>(i) / k, c = static_cast<int>(i) - r * k;
        // Column 0 is rightmost: with 7 in a row and d = 0.377 it gets x = 4.524, and column 6
        // gets 0.
        float x = 2 * d * static_cast<float>(k - 1 - c);
        if (r % 2 == 1) x += d;
        positions[i] = {x, d * static_cast<float>(r), 0};
        mean += positions[i];
    }
    mean /= static_cast<float>(n);
    for (std::size_t i = 0; i < n; ++i) object.Child(i).GetTransform().SetLocalPosition(positions[i] - mean);
}

}  // namespace Cadenzo

/*
 * Places a 2D profile in space, one slice at a time, for the mesh builder to stitch together.
 * GenerateVertices first brings uvMap into step with the points, then lays the profile out in the
 * frame built from the slice's forward. ExpandX widens the profile itself, in place.
 */
#include "rhythm/curve_mesh/cross_section.h"

#include "rhythm/curve_mesh/vector_math.h"

#include <algorithm>

namespace Braxel::CurveMesh {

void CrossSection::GenerateUV() {
    uvMap.assign(points.size(), 0.f);
    float sum = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        sum += glm::length(points[i] - points[i - 1]);
        uvMap[i] = sum;
    }
    // A profile of one point, or of points all in one place, has no length to share out.
    if (sum > 0)
        for (float& u : uvMap) u /= sum;
}

void CrossSection::GenerateVertices(Slice& e) {
    // A uvMap set from outside survives only with autoUV off and exactly one entry per point.
    if (uvMap.size() != points.size() || autoUV) GenerateUV();
    e.vertices.clear();
    e.uvs.clear();
    const VectorMath::Frame frame = VectorMath::LookFrame(e.forward);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const glm::vec2 p = points[i];
        e.vertices.push_back(e.center + frame.x * (p.x * e.length) + frame.y * p.y);
        e.uvs.push_back({uvMap[i], e.pos});
    }
}

void CrossSection::ExpandX(float width) {
    if (width <= 0 || points.empty()) return;
    auto [lo, hi] = std::minmax_element(points.begin(), points.end(),
                                        [](const glm::vec2& a, const glm::vec2& b) { return a.x < b.x; });
    // Taken before the loop, because lo and hi point into the list that the loop changes. With
    // width 0.155 the default profile has its middle at 0.5, so x = 0.2 becomes 0.045 and 0.8
    // becomes 0.955.
    const float middle = (lo->x + hi->x) * 0.5f;
    for (glm::vec2& p : points) {
        if (p.x < middle)
            p.x -= width;
        else if (p.x > middle)
            p.x += width;
    }
}

}  // namespace Braxel::CurveMesh

#pragma once

#include "rhythm/curve_mesh/slice.h"

#include <glm/glm.hpp>

#include <vector>

namespace Braxel::CurveMesh {

/// The profile swept along the ribbon: x runs across it (scaled by each slice's length), y is the height above
/// its plane. The mesh builder closes it into a ring.
class CrossSection final {
public:
    /// A flat-topped bump 1 wide and 0.25 high.
    std::vector<glm::vec2> points{{0, 0}, {0.1f, 0}, {0.2f, 0.25f}, {0.8f, 0.25f}, {0.9f, 0}, {1, 0}};
    /// U of each point.
    std::vector<float> uvMap;
    /// U is derived from the profile whenever vertices are generated.
    bool autoUV = true;
    bool lockY = true;

    int nPoints() const { return static_cast<int>(points.size()); }
    void SetCrossSectionPoints(const std::vector<glm::vec2>& source) { points = source; }
    void CopyFrom(const CrossSection& source) {
        autoUV = source.autoUV;
        lockY = source.lockY;
        points = source.points;
        uvMap = source.uvMap;
    }
    /// Moves the points left of the middle left by `width`, those right of it right.
    void ExpandX(float width);
    /// Places the profile at the slice: fills its vertices and texture coordinates (V = the slice's pos).
    void GenerateVertices(Slice& e);

private:
    void GenerateUV();
};

}  // namespace Braxel::CurveMesh

#pragma once

#include <glm/glm.hpp>

#include <memory>
#include <vector>

namespace Braxel::CurveMesh {

/// One cross-cut of the ribbon, in the tile's local space. Reused from one generation to the next.
class Slice final {
public:
    glm::vec3 center{0};
    /// The direction the ribbon runs here (not necessarily of unit length).
    glm::vec3 forward{0, 0, 1};
    /// Scale of the profile's x at this slice; 1 except at stretched corners.
    float length = 1;
    /// Distance along the ribbon; the mesh builder writes it and turns it into V.
    float pos = 0;
    std::vector<glm::vec3> vertices;
    std::vector<glm::vec2> uvs;

    /// Sets the three fields and empties the vertices; pos is kept.
    Slice& Reset(const glm::vec3& c, const glm::vec3& f, float l) {
        center = c;
        forward = f;
        length = l;
        vertices.clear();
        uvs.clear();
        return *this;
    }
    float GetDistance(const Slice& other) const { return glm::length(center - other.center); }
};

using SliceList = std::vector<std::unique_ptr<Slice>>;

/// Removes and answers the last slice of the list, or a new one.
inline std::unique_ptr<Slice> TakeLastOrNew(SliceList& list) {
    if (list.empty()) return std::make_unique<Slice>();
    auto slice = std::move(list.back());
    list.pop_back();
    return slice;
}

}  // namespace Braxel::CurveMesh

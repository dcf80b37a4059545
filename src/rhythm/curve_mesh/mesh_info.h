#pragma once

#include "rhythm/curve_mesh/cross_section.h"
#include "rhythm/curve_mesh/slice.h"

#include <glm/glm.hpp>

#include <optional>
#include <vector>

namespace Braxel::CurveMesh {

/// What the sliced-sprite mode needs of a sprite, in pixels.
struct SlicedSpriteInfo {
    glm::vec4 rect{0, 0, 1, 1};  ///< x min, y min, width, height inside the texture
    glm::vec2 textureSize{1, 1};
    glm::vec4 border{0, 0, 0, 0};  ///< left, bottom, right, top
    float pixelsPerUnit = 100;
};

/// Sweeps a profile through slices into buffers of positions, texture coordinates and triangle indices, ready
/// to be uploaded to a mesh. Every profile point of every slice becomes 2 vertices (4 with dualFace), one for the
/// profile segment that ends at it and one for the segment that starts at it; the profile closes into a ring.
class MeshInfo final {
public:
    /// Also build the back faces.
    bool dualFace = false;
    std::vector<glm::vec3> vertices;
    std::vector<glm::vec2> uvs;
    std::vector<int> triangles;
    int vertexCount = 0, uvCount = 0, triangleCount = 0;

    void Clear();
    void EnsureCapacity(int newVertexCount, int newTriangleCount);
    /// Rebuilds the buffers: regular texture coordinates (U from the profile, V from 0 to 1 along the ribbon), or,
    /// with a sprite, coordinates that keep the sprite's borders at their size in world units.
    void AppendSlices(const SliceList& slices, CrossSection& g, const std::optional<SlicedSpriteInfo>& slicedSprite);
    void AppendSlice(Slice& e, CrossSection& g);

    static float MapSliced01(float value, float total, float startWorld, float endWorld, float startUv, float endUv);

private:
    void AppendRegularSlices(const SliceList& slices, CrossSection& g);
    void AppendSlicedSprite(const SliceList& slices, CrossSection& g, const SlicedSpriteInfo& sprite);
    CrossSection BuildSlicedCrossSection(const CrossSection& source, const SlicedSpriteInfo& sprite) const;
    void BuildRenderSlices(const SliceList& source, float totalLength, float startBorder, float endBorder);
    Slice& GetRenderSlice(int index);
    static float UpdateSliceDistances(const SliceList& slices);
    static void SampleSliceAtDistance(const SliceList& slices, float distance, Slice& target);
    static std::vector<float> BuildPointDistances(const std::vector<glm::vec2>& points, float& totalLength);
    static glm::vec2 SamplePointAtDistance(const std::vector<glm::vec2>& points, const std::vector<float>& distances,
                                           float distance);
    static void AddCut(std::vector<float>& cuts, float value, float max);
    static float SafeDivide(float value, float divisor) { return divisor > 0 ? value / divisor : 0; }

    std::vector<Slice*> renderSlices;
    SliceList renderSliceCache;
};

}  // namespace Braxel::CurveMesh

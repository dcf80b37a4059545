#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "rhythm/curve_mesh/cross_section.h"
#include "rhythm/curve_mesh/mesh_info.h"
#include "rhythm/curve_mesh/slice_generator.h"

#include <glm/gtc/quaternion.hpp>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Engine {
class Texture;
}

namespace Braxel::CurveMesh {

enum class CurvyTileDrawMode { MeshUV = 0, SlicedSprite = 1 };

/// A ribbon along a polyline in the object's local space (x, 0, z), with an optional wider outline copy. The
/// buffers of `info` and `outlineInfo` are what a renderer uploads; OnCurvyRefresh tells it when they changed.
class CurvyTile final : public Engine::Component {
public:
    CurvyTileDrawMode drawMode = CurvyTileDrawMode::MeshUV;
    std::optional<SlicedSpriteInfo> slicedSprite;
    /// The sliced sprite's picture, which the renderers draw with in that mode when `applySlicedSpriteTexture`.
    std::shared_ptr<Engine::Texture> slicedSpriteTexture;
    bool applySlicedSpriteTexture = true;
    bool enableOutline = false;
    /// How much wider the outline is on each side, local units.
    float outlineWidth = 0.155f;
    CrossSection crossSection;
    CrossSection outlineCrossSection;
    SliceGenerator sliceGen;
    MeshInfo info;
    MeshInfo outlineInfo;
    /// Raised after every refresh that rebuilt the ribbon.
    Engine::Event<> OnCurvyRefresh;

    const SliceList& slices() const { return sliceGen.slices(); }
    const std::vector<glm::vec3>& LinePositions() const { return sliceGen.positions; }
    std::vector<glm::vec2>& CrossSectionPoints() { return crossSection.points; }
    void SetPositions(const std::vector<glm::vec3>& positions) { sliceGen.SetPositions(positions); }
    void SetCrossSectionPoints(const std::vector<glm::vec2>& points) { crossSection.SetCrossSectionPoints(points); }
    /// Regenerates the slices and the buffers; with fewer than two slices the buffers keep their last content.
    void Refresh();
    /// The ribbon's local x at local z: interpolated between the slices around it, else that of the nearest slice.
    float GetXByZ(float z) const;
    /// The picture the renderers draw the ribbon with instead of their own, or null for their own.
    const std::shared_ptr<Engine::Texture>* SpriteTexture() const {
        const bool use = drawMode == CurvyTileDrawMode::SlicedSprite && slicedSprite && applySlicedSpriteTexture &&
                         slicedSpriteTexture;
        return use ? &slicedSpriteTexture : nullptr;
    }
    /// World position at a fraction of the ribbon's length (clamped to [0, 1]).
    glm::vec3 GetPositionAtProgress(float progress) const;
    std::pair<glm::vec3, glm::quat> GetPositionAndRotationAtProgress(float progress) const;

private:
    struct Sample {
        glm::vec3 center;
        glm::vec3 forward;
        bool valid;
    };
    Sample SampleAtProgress(float progress) const;
};

}  // namespace Braxel::CurveMesh

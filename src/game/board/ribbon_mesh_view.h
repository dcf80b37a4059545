#pragma once

#include "engine/graphics/color.h"
#include "engine/scene/component.h"

namespace Braxel::CurveMesh {
class CurvyTile;
}
namespace Engine {
class MeshFilter;
}

namespace Cadenzo {

/// Copies a ribbon's buffers into the mesh its object draws, hiding the part below a cut along the ribbon.
class RibbonMeshView final : public Engine::Component {
public:
    void Setup(Braxel::CurveMesh::CurvyTile& ribbon, Engine::MeshFilter& filter);
    /// Ribbon-local length (z) below which the ribbon is hidden; softened over `softness`.
    void SetCut(float z);
    float softness = 0.12f;
    /// Colour at the start (v = 0) and at the end (v = 1) of the ribbon.
    Engine::Color startColor = Engine::Color::White(), endColor = Engine::Color::White();
    void Rebuild();

protected:
    void OnDestroy() override;

private:
    Braxel::CurveMesh::CurvyTile* _ribbon = nullptr;
    Engine::MeshFilter* _filter = nullptr;
    float _cut = -1e9f;
    unsigned long long _connection = 0;
};

}  // namespace Cadenzo

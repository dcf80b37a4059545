#pragma once

#include "engine/graphics/color.h"
#include "engine/scene/component.h"

#include <glm/glm.hpp>

#include <limits>
#include <vector>

namespace Braxel::CurveMesh {
class CurvyTile;
}
namespace Engine {
class MeshFilter;
}

namespace Cadenzo {

/// Copies a ribbon's buffers into the mesh its object draws, hiding the part below a cut along the ribbon and
/// cutting away whatever lies above a world height, as a straight band is cut at the board frame's top edge.
class RibbonMeshView final : public Engine::Component {
public:
    void Setup(Braxel::CurveMesh::CurvyTile& ribbon, Engine::MeshFilter& filter);
    /// Ribbon-local length (z) below which the ribbon is hidden; softened over `softness`.
    void SetCut(float z);
    /// World height above which nothing of the ribbon is drawn. Triangles that cross it are cut along it, so what
    /// is left below looks as before. Called every frame by the tile's frame clip as the tile moves; the mesh is laid
    /// again only while the height crosses the ribbon or when it starts or stops doing so.
    void SetTopY(float y);
    float softness = 0.12f;
    /// Colour at the start (v = 0) and at the end (v = 1) of the ribbon.
    Engine::Color startColor = Engine::Color::White(), endColor = Engine::Color::White();
    void Rebuild();

protected:
    void OnDestroy() override;

private:
    enum class Side : unsigned char { Below, Crossing, Above };
    /// World height above the top, as a function of a ribbon-local point (x, y, z, 1).
    glm::vec4 TopPlane() const;
    /// Where the ribbon's local bounds lie against a top plane.
    Side SideOf(const glm::vec4& plane) const;
    Engine::Color ColorAt(glm::vec3 p, glm::vec2 uv) const;
    /// Every ribbon point and, when `indices` is not 0, its triangles.
    void CopyWhole(int vertices, int indices);
    void CopyBelowTop(int vertices, int indices);

    Braxel::CurveMesh::CurvyTile* _ribbon = nullptr;
    Engine::MeshFilter* _filter = nullptr;
    float _cut = -1e9f;
    float _topY = std::numeric_limits<float>::infinity();
    unsigned long long _connection = 0;
    // What the mesh was last laid against.
    glm::vec4 _plane{0};
    Side _side = Side::Below;
    glm::vec3 _lo{0}, _hi{0};
    // Per ribbon vertex: its height above the top, and where it went in the mesh (-1: not yet).
    std::vector<float> _above;
    std::vector<int> _placed;
};

}  // namespace Cadenzo

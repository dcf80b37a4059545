#pragma once

#include "engine/graphics/color.h"
#include "engine/scene/component.h"

#include <glm/glm.hpp>

#include <limits>
#include <memory>
#include <vector>

namespace Braxel::CurveMesh {
class CurvyTile;
class MeshInfo;
}  // namespace Braxel::CurveMesh
namespace Engine {
class Mesh;
class MeshFilter;
class MeshRenderer;
class Texture;
}  // namespace Engine

namespace Cadenzo {

/// Copies a ribbon's buffers into the mesh its object draws, hiding the part below a cut along the ribbon and
/// cutting away whatever lies above a world height, as a straight band is cut at the board frame's top edge.
/// When the ribbon has its outline on, the outline is drawn by the child "Outline" just behind the ribbon, with the
/// ribbon's material and cut the same way; in the sliced-sprite mode both draw with the sprite's picture.
class RibbonMeshView final : public Engine::Component {
public:
    /// `filter` lies on the ribbon's own object, beside the renderer that draws it.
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
    /// Multiplies the ribbon's colours on its outline.
    Engine::Color outlineTint = Engine::Color::White();
    void Rebuild();
    /// The outline's renderer, once the ribbon has had its outline on.
    Engine::MeshRenderer* OutlineRenderer() const { return _outlineRenderer; }

protected:
    void OnDestroy() override;

private:
    enum class Side : unsigned char { Below, Crossing, Above };
    /// World height above the top, as a function of a ribbon-local point (x, y, z, 1).
    glm::vec4 TopPlane() const;
    /// Where the ribbon's local bounds lie against a top plane.
    Side SideOf(const glm::vec4& plane) const;
    Engine::Color ColorAt(glm::vec3 p, glm::vec2 uv) const;
    void SetUpOutline();
    /// The outline draws with the ribbon's material, picture and layer, one order behind it.
    void FollowMainRenderer();
    /// Whether the renderer draws with the ribbon's sprite's picture, and the one it had before.
    struct TextureOverride {
        bool active = false;
        std::shared_ptr<Engine::Texture> own;
    };
    /// The sprite's picture on the renderer in the sliced-sprite mode, its own otherwise.
    void ApplyTexture();
    void GrowBounds(const Braxel::CurveMesh::MeshInfo& info);
    /// Lays the ribbon and, when it was on at the last refresh, its outline against the current top.
    void LayAgainstTop();
    /// Copies `info` into `mesh`, cut below the top.
    void Lay(const Braxel::CurveMesh::MeshInfo& info, Engine::Mesh& mesh);
    /// Every ribbon point and, when `indices` is not 0, its triangles.
    void CopyWhole(const Braxel::CurveMesh::MeshInfo& info, Engine::Mesh& mesh, int vertices, int indices);
    void CopyBelowTop(const Braxel::CurveMesh::MeshInfo& info, Engine::Mesh& mesh, int vertices, int indices);

    Braxel::CurveMesh::CurvyTile* _ribbon = nullptr;
    Engine::MeshFilter* _filter = nullptr;
    Engine::MeshRenderer* _renderer = nullptr;
    Engine::MeshFilter* _outlineFilter = nullptr;
    Engine::MeshRenderer* _outlineRenderer = nullptr;
    TextureOverride _ownTexture;
    /// The colour the points being laid are multiplied by.
    Engine::Color _tint = Engine::Color::White();
    float _cut = -1e9f;
    float _topY = std::numeric_limits<float>::infinity();
    unsigned long long _connection = 0;
    // What the mesh was last laid against.
    glm::vec4 _plane{0};
    Side _side = Side::Below;
    /// Whether a refresh has been laid yet, and whether the outline was on for the last one.
    bool _built = false, _outlined = false;
    glm::vec3 _lo{0}, _hi{0};
    // Per ribbon vertex: its height above the top, and where it went in the mesh (-1: not yet).
    std::vector<float> _above;
    std::vector<int> _placed;
};

}  // namespace Cadenzo

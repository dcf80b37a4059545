#pragma once

#include "game/board/trail_base.h"

namespace Braxel::CurveMesh {
class CurvyTile;
}
namespace Engine {
class PolylineCollider2D;
class Transform;
}  // namespace Engine

namespace Cadenzo {

class TrailCurveOuter;
class RibbonMeshView;

/// A curved trail: a ribbon along the path of a zig-zag note, over a polyline trigger.
class TrailCurve final : public TrailBase {
public:
    /// Length of the straight run before the end of the path, world units.
    float curveEndOffset = 0.3f;

    /// Template wiring. The ribbon's object is turned so that its local z runs along the trail's y.
    void SetParts(Braxel::CurveMesh::CurvyTile& ribbon, RibbonMeshView& view, Engine::Renderable& renderer,
                  Engine::PolylineCollider2D& trigger, TrailCurveOuter* outer, Engine::Transform* endCap);

    float MaxY() const override { return _maxY; }
    Engine::Renderable* Renderer() const override { return _renderer; }
    void SetCurve(std::vector<glm::vec3>& points) override;
    void Reserve(std::size_t points) override {
        _localPosition4Curve.reserve(points);
        _edge.reserve(points);
    }
    /// The ribbon's slices: corners and long runs add them, so a path with fewer points may need more.
    std::size_t LaidSize() const override;
    glm::vec3 GetPositionAtProgress() const override;
    void SetProgress(float progress) override;
    /// Hides the outer band.
    void StopVFXCurve();
    float CurveStartOffset() const { return _curveStartOffset; }
    const std::vector<glm::vec3>& RibbonPoints() const { return _localPosition4Curve; }
    TrailCurveOuter* Outer() const { return _trailCurveOuter; }

protected:
    void StartUp() override;
    void OnOrderLayer(int order) override;
    void ApplyCut(float alphaY) override;

private:
    Braxel::CurveMesh::CurvyTile* _curvyTile = nullptr;
    RibbonMeshView* _view = nullptr;
    Engine::Renderable* _renderer = nullptr;
    Engine::PolylineCollider2D* _edgeCollider = nullptr;
    TrailCurveOuter* _trailCurveOuter = nullptr;
    Engine::Transform* _endCap = nullptr;
    float _curveStartOffset = 0;
    float _maxY = 0;
    std::vector<glm::vec3> _localPosition4Curve;
    std::vector<glm::vec2> _edge;  ///< the collider's chain, built in the same storage at every curve
};

}  // namespace Cadenzo

/*
 * Lays a ribbon, a polyline trigger and an optional glow along one zig-zag path, and finds the
 * figure's place on it. SetCurve straightens both ends of the path, converts it to the ribbon's
 * axes and hands the result to each part; progress then only moves the cut and the glow. Init must
 * precede SetCurve, because StartUp works out the straight run at the head.
 */
#include "game/board/trail_curve.h"

#include "engine/graphics/mesh.h"
#include "engine/physics/collider_2d.h"
#include "engine/scene/game_object.h"
#include "game/board/board_sorting.h"
#include "game/board/head_block.h"
#include "game/board/ribbon_mesh_view.h"
#include "game/board/trail_outer.h"
#include "rhythm/curve_mesh/curvy_tile.h"

#include <algorithm>
#include <cmath>

namespace Cadenzo {

namespace {
// The tolerance grows with the values: near 2, gaps up to about 0.000002 count as equal. Two zeros
// are equal too.
bool Differ(float a, float b) { return std::fabs(a - b) > 0.000001f * std::max(std::fabs(a), std::fabs(b)); }
}  // namespace

void TrailCurve::SetParts(Braxel::CurveMesh::CurvyTile& ribbon, RibbonMeshView& view, Engine::Renderable& renderer,
                          Engine::PolylineCollider2D& trigger, TrailCurveOuter* outer, Engine::Transform* endCap) {
    _curvyTile = &ribbon;
    _view = &view;
    _renderer = &renderer;
    _edgeCollider = &trigger;
    _trailCurveOuter = outer;
    _endCap = endCap;
}

void TrailCurve::StartUp() {
    TrailBase::StartUp();
    if (auto* mr = dynamic_cast<Engine::MeshRenderer*>(_renderer)) mr->SetMaterial(CurrentMaterialMut());
    const float s = ScaleFactor();
    HeadBlock* head = TileView() ? TileView()->Head() : nullptr;
    _curveStartOffset = head ? s * head->GetBounds().y : 0.f;
    // Half the scaled width serves as ribbon edge and trigger radius: scale 1 and width 0.33 give
    // 0.165 on each side.
    const float w = s * width * 0.5f;
    if (_curvyTile) _curvyTile->SetCrossSectionPoints({{-w, 0}, {w, 0}});
    if (_edgeCollider) _edgeCollider->SetRadius(w);
    if (_renderer) _renderer->SetSortingLayer(BoardSorting::Tile);
    if (_trailCurveOuter) {
        _trailCurveOuter->DoSetup(w);
        _trailCurveOuter->ActiveOuter(false);
    }
}

void TrailCurve::OnOrderLayer(int order) {
    // The glow reads its order from the renderer, which SetOrderLayer has already updated, so the
    // parameter is not needed.
    if (_trailCurveOuter && _renderer) _trailCurveOuter->UpdateOuter(*_renderer, _maxY);
}

void TrailCurve::SetCurve(std::vector<glm::vec3>& points) {
    if (points.size() > 1) {
        // Adds points to the caller's vector: (0, 0) to (1, 4) with a start offset of 0.5 and an
        // end offset of 0.3 becomes (0, 0), (0, 0.5), (1, 3.7), (1, 4).
        if (Differ(points[0].x, points[1].x))
            points.insert(points.begin() + 1, {points[0].x, points[0].y + _curveStartOffset, points[0].z});
        // Copies, not references, because the insert below may move the vector's storage.
        const glm::vec3 last = points.back(), beforeLast = points[points.size() - 2];
        if (Differ(last.x, beforeLast.x)) points.insert(points.end() - 1, {last.x, last.y - curveEndOffset, last.z});
    }
    _localPosition4Curve.clear();
    _edge.clear();
    for (const glm::vec3& p : points) {
        _localPosition4Curve.emplace_back(p.x, 0, p.y);
        _edge.emplace_back(p.x, p.y);
    }
    if (!_localPosition4Curve.empty()) {
        // The path is relative to the tile but the ribbon starts at the trail's own height: a path
        // ending at 4 on a trail placed at 0.2 gives a length of 3.8.
        _localPosition4Curve.back().z -= GetTransform().LocalPosition().y;
        _maxY = _localPosition4Curve.back().z;
    } else {
        _maxY = 0;
    }
    if (_edgeCollider) _edgeCollider->AssignPoints(_edge);
    if (_endCap && !points.empty()) _endCap->SetLocalPosition({points.back().x, points.back().y, 0});
    if (_curvyTile) {
        _curvyTile->SetPositions(_localPosition4Curve);
        _curvyTile->Refresh();
    }
    if (_trailCurveOuter && _renderer) {
        _trailCurveOuter->SetPath(_localPosition4Curve);
        _trailCurveOuter->UpdateOuter(*_renderer, _maxY);
    }
}

std::size_t TrailCurve::LaidSize() const { return _curvyTile ? _curvyTile->slices().size() : 0; }

glm::vec3 TrailCurve::GetPositionAtProgress() const {
    // Equals progress times length, unclamped; the ribbon then gives the x at that height.
    const float y = _maxY - RemainY();
    const float x = _curvyTile ? _curvyTile->GetXByZ(y) : 0.f;
    return GetTransform().TransformPoint({x, y, 0});
}

void TrailCurve::SetProgress(float progress) {
    TrailBase::SetProgress(progress);
    if (!_trailCurveOuter) return;
    if (progress > 0) {
        _trailCurveOuter->ActiveOuter(true);
        _trailCurveOuter->SetProgress(progress, _maxY);
    } else {
        _trailCurveOuter->ActiveOuter(false);
    }
}

void TrailCurve::StopVFXCurve() {
    if (_trailCurveOuter) _trailCurveOuter->ActiveOuter(false);
}

void TrailCurve::ApplyCut(float alphaY) {
    if (_view) _view->SetCut(alphaY);
}

}  // namespace Cadenzo

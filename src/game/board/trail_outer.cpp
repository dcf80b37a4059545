/*
 * Draws the glow around a held trail, as a wider sprite or a wider ribbon, and moves its texture
 * and cut with progress. The trail calls DoSetup once for material and width, UpdateOuter whenever
 * length or drawing order changes, and SetProgress as the figure advances. UpdateOuter must come
 * before SetProgress with the same length, since it stores the offset range used there.
 */
#include "game/board/trail_outer.h"

#include "engine/graphics/mesh.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "game/board/board_geometry.h"
#include "game/board/board_sorting.h"
#include "game/board/ribbon_mesh_view.h"
#include "rhythm/curve_mesh/curvy_tile.h"

#include <algorithm>

namespace Cadenzo {

namespace {
void SetRendererMaterial(Engine::Renderable* r, const Engine::Material* m) {
    if (auto* s = dynamic_cast<Engine::SpriteRenderer*>(r)) s->SetMaterial(m);
    if (auto* mr = dynamic_cast<Engine::MeshRenderer*>(r)) mr->SetMaterial(m);
}
}  // namespace

void TrailOuterBase::DoSetup(float) {
    // Each band needs its own copy, because progress is written into the material and would
    // otherwise show on the other bands using it.
    _currentOuterMaterial = std::make_unique<Engine::Material>(_material ? *_material : Engine::Material::Additive());
    if (Engine::Renderable* r = OuterRenderer()) {
        SetRendererMaterial(r, _currentOuterMaterial.get());
        r->SetSortingLayer(BoardSorting::Tile);
    }
}

void TrailOuterBase::UpdateOuter(const Engine::Renderable& trailRenderer, float maxY) {
    if (Engine::Renderable* r = OuterRenderer()) r->SetSortingOrder(trailRenderer.SortingOrder() + 1);
    _maxOuterLerp = maxY * 0.5f;
    if (_currentOuterMaterial) _currentOuterMaterial->SetFloat(OUTER_TILLING_Y_SHADER, maxY * 0.5f);
}

void TrailOuterBase::ActiveOuter(bool show) {
    if (show) {
        // Progress calls this again and again during a hold, so a band already showing is left
        // alone.
        if (!GetGameObject().ActiveInHierarchy()) GetGameObject().SetActive(true);
    } else {
        GetGameObject().SetActive(false);
    }
}

void TrailOuterBase::SetProgress(float progress, float maxY) {
    const float q = std::clamp(progress, 0.f, 1.f);
    if (_currentOuterMaterial) {
        // With length 4 the range is 2, so progress 0.5 gives an offset of 0.2 - 0.5 * 2 = -0.8
        // and a cut at 2.
        _currentOuterMaterial->SetFloat(OUTER_OFFSET_PRO_SHADER, TOP_BALANCE - q * _maxOuterLerp);
        _currentOuterMaterial->SetFloat(OUTER_ALPHA_Y_SHADER, q * maxY);
    }
    ApplyCut(q * maxY);
}

Engine::Renderable* TrailLongOuter::OuterRenderer() const { return _spriteRenderer; }

void TrailLongOuter::DoSetup(float halfWidth) {
    TrailOuterBase::DoSetup(halfWidth);
    // A half width of 0.165 gives (0.165 + 0.18) * 2 = 0.69.
    if (_spriteRenderer) _spriteRenderer->SetSize({(halfWidth + OUTER_BOUNDS) * 2, _spriteRenderer->Size().y});
}

void TrailLongOuter::UpdateOuter(const Engine::Renderable& trailRenderer, float maxY) {
    TrailOuterBase::UpdateOuter(trailRenderer, maxY);
    _maxY = maxY;
    if (_spriteRenderer) _spriteRenderer->SetSize({_spriteRenderer->Size().x, maxY});
}

void CutStraightBand(Engine::SpriteRenderer& band, float alphaY, float maxY) {
    Engine::Transform& transform = band.GetTransform();
    // Moved first, because the room below the frame's top is measured from the new world position.
    // With maxY 5, alphaY 1, the moved bottom at 3 and the frame top at 6, the height is min(4, 3)
    // = 3. A bottom above the frame gives 0.
    transform.SetLocalPosition({0, alphaY, 0});
    const float belowTop = BoardGeometry::Shared().frameTopY - transform.Position().y;
    band.SetSize({band.Size().x, std::max(0.f, std::min(maxY - alphaY, belowTop))});
}

void TrailLongOuter::ApplyCut(float alphaY) {
    _alphaY = alphaY;
    if (_spriteRenderer) CutStraightBand(*_spriteRenderer, alphaY, _maxY);
}

void TrailCurveOuter::DoSetup(float halfWidth) {
    if (_curvyTileOuter)
        _curvyTileOuter->SetCrossSectionPoints({{-(halfWidth + OUTER_BOUNDS), 0}, {halfWidth + OUTER_BOUNDS, 0}});
    TrailOuterBase::DoSetup(halfWidth);
}

void TrailCurveOuter::SetPath(const std::vector<glm::vec3>& ribbonPoints) {
    if (!_curvyTileOuter) return;
    // These are the trail's own ribbon points, already shortened, so both ribbons end at the same
    // height.
    _curvyTileOuter->SetPositions(ribbonPoints);
    _curvyTileOuter->Refresh();
}

void TrailCurveOuter::ApplyCut(float alphaY) {
    if (_view) _view->SetCut(alphaY);
}

}  // namespace Cadenzo

/*
 * Sizes a straight band, its box trigger and an optional glow from the length of the note, and
 * cuts the band as the figure travels. Only the path's length matters here, so its points are not
 * kept. The base class drives progress, which reaches the band through ApplyCut.
 */
#include "game/board/trail_long.h"

#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider_2d.h"
#include "engine/scene/game_object.h"
#include "game/board/board_sorting.h"
#include "game/board/trail_outer.h"

#include <algorithm>

namespace Cadenzo {

void TrailLong::SetParts(Engine::SpriteRenderer& band, Engine::BoxCollider2D& trigger, TrailLongOuter* outer,
                         Engine::Transform* endCap) {
    _spr = &band;
    _boxCollider = &trigger;
    _trailLongOuter = outer;
    _endCap = endCap;
}

Engine::Renderable* TrailLong::Renderer() const { return _spr; }

void TrailLong::StartUp() {
    TrailBase::StartUp();
    if (_spr) {
        _spr->SetMaterial(CurrentMaterialMut());
        _spr->SetSortingLayer(BoardSorting::Tile);
    }
    const float s = ScaleFactor();
    // Sets the width and keeps the height; SetCurve does the reverse and copies this width to the
    // trigger, so StartUp has to run before it.
    if (_spr) _spr->SetSize({s * width, _spr->Size().y});
    if (_trailLongOuter) {
        _trailLongOuter->DoSetup(s * width * 0.5f);
        _trailLongOuter->ActiveOuter(false);
    }
}

void TrailLong::OnOrderLayer(int order) {
    if (_trailLongOuter && _spr) _trailLongOuter->UpdateOuter(*_spr, _maxY);
}

void TrailLong::SetCurve(std::vector<glm::vec3>& points) {
    // Takes the first and last points only: heights 0, 2 and 5 give 5, and fewer than two points
    // give 0.
    const float length = points.size() > 1 ? points.back().y - points.front().y : 0.f;
    _maxY = length;
    if (_spr) _spr->SetSize({_spr->Size().x, length});
    if (_boxCollider && _spr) {
        // A hold of no length still has a trigger, so that the figure leaves it and the hold ends.
        const float height = std::max(length, 0.02f);
        _boxCollider->SetSize({_spr->Size().x, height});
        // Half the height puts the box's bottom at the trail's origin: length 3 is centred at 1.5,
        // length 0 at 0.01.
        _boxCollider->SetOffset({0, height / 2});
    }
    if (_endCap) _endCap->SetLocalPosition({0, length, 0});
    if (_trailLongOuter && _spr) _trailLongOuter->UpdateOuter(*_spr, _maxY);
}

glm::vec3 TrailLong::GetPositionAtProgress() const {
    return GetTransform().Position() + glm::vec3(0, _maxY - RemainY(), 0);
}

void TrailLong::SetProgress(float progress) {
    TrailBase::SetProgress(progress);
    if (!_trailLongOuter) return;
    if (progress > 0) {
        _trailLongOuter->ActiveOuter(true);
        _trailLongOuter->SetProgress(progress, _maxY);
    } else {
        _trailLongOuter->ActiveOuter(false);
    }
}

void TrailLong::ApplyCut(float alphaY) {
    // Kept so that LateUpdate can repeat the cut while the trail slides and progress stands still.
    _alphaY = alphaY;
    if (_spr) CutStraightBand(*_spr, alphaY, _maxY);
}

}  // namespace Cadenzo

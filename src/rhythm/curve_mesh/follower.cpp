/*
 * Copies the ribbon's world position and rotation at the stored progress onto its own transform,
 * both when the progress is set and when the ribbon raises its refresh event. The subscription
 * lasts from Awake to OnDestroy. If the handle no longer yields a ribbon, each step does nothing.
 */
#include "rhythm/curve_mesh/follower.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "rhythm/curve_mesh/curvy_tile.h"

#include <algorithm>

namespace Braxel::CurveMesh {

void Follower::Awake() {
    if (CurvyTile* tile = _curvyTile.Get()) tile->OnCurvyRefresh.Add(this, &Follower::UpdateOnCurve);
}

void Follower::OnDestroy() {
    // Has to name the same object and method as the Add in Awake to undo it.
    if (CurvyTile* tile = _curvyTile.Get()) tile->OnCurvyRefresh.Remove(this, &Follower::UpdateOnCurve);
}

void Follower::SetProgress(float progress) {
    _progress = std::clamp(progress, 0.f, 1.f);
    UpdateOnCurve();
}

void Follower::UpdateOnCurve() {
    const CurvyTile* tile = _curvyTile.Get();
    if (!tile) return;
    const auto [position, rotation] = tile->GetPositionAndRotationAtProgress(_progress);
    Engine::Transform& transform = GetTransform();
    transform.SetPosition(position);
    transform.SetRotation(rotation);
}

}  // namespace Braxel::CurveMesh

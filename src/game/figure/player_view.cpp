/*
 * Remembers the view's starting layers so it can be lifted and put back, and turns it by the
 * mover's x notices. Turning starts only once SetUpFlip has stored a first x, after the side
 * limits are known. The mover is reached only while its lifetime holds.
 */
#include "game/figure/player_view.h"

#include "engine/physics/physics_2d.h"
#include "engine/scene/game_object.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace Cadenzo {

void PlayerView::Awake() {
    _startLayer = GetStartLayerIndex();
    _startSortingLayer = GetStartSortingLayer();
    _startSortingOrder = GetStartSortingOrder();
}

void PlayerView::Init(IPlayerMovementSource& playerMovement, bool canFlip, bool isFlipToStartup) {
    _playerMovement = &playerMovement;
    _movementLife = playerMovement.MovementLife().Life();
    SetUpFlip(canFlip, isFlipToStartup).Forget();
    playerMovement.OnPlayerXPositionChanged().Add(this, &PlayerView::CheckFlipByRotateY);
}

Engine::Task<> PlayerView::SetUpFlip(bool canFlip, bool isFlipToStartup) {
    _canFlip = canFlip;
    _flipToStartup = isFlipToStartup;
    if (_canFlip && _flipToStartup) FlipView(true);
    while (MoverAlive() && !_playerMovement->IsSetUpConerFinished()) co_await Engine::NextFrame();
    // The wait also ends when the mover dies; lastX then stays empty and no turn happens.
    if (!MoverAlive()) co_return;
    lastX = GetTransform().Position().x;
}

void PlayerView::CheckFlipByRotateY(float xVal) {
    // Small steps add up, since lastX is kept: from 1.0, a move to 0.9 is ignored, but 0.84 turns
    // the view.
    if (!_canFlip || !lastX || std::abs(xVal - *lastX) < kTurnThreshold) return;
    float angle = xVal < *lastX ? 180.f : 0.f;
    // The skin was already mirrored at start-up, so the two angles swap.
    if (_flipToStartup) angle = 180.f - angle;
    GetTransform().SetRotation(glm::angleAxis(glm::radians(angle), glm::vec3(0, 1, 0)));
    lastX = xVal;
}

int PlayerView::OverScreensLayer() { return std::max(0, Engine::Physics2D::DefineLayer(kOverScreensLayer)); }

void PlayerView::SetViewToTopPlayer() {
    SetViewToLayerIndex(OverScreensLayer());
    SetViewToSortingLayer(guiScreenSortingLayer);
    SetViewToSortingOrder(kTopSortingOrder);
}

void PlayerView::SetViewToDefault() {
    SetViewToLayerIndex(_startLayer);
    SetViewToSortingLayer(_startSortingLayer);
    SetViewToSortingOrder(_startSortingOrder);
}

void PlayerView::OnDestroy() {
    if (MoverAlive()) _playerMovement->OnPlayerXPositionChanged().Remove(this, &PlayerView::CheckFlipByRotateY);
}

}  // namespace Cadenzo

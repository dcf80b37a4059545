#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "game/figure/player_movement_source.h"

namespace Cadenzo {

/// The figure's sideways motion between two world limits.
class PlayerMovement final : public Engine::Component, public IPlayerMovementSource {
public:
    /// World x limits.
    float leftConer = 0, rightConer = 0;
    /// Raised after every move with the new world x.
    Engine::Event<float>& OnPlayerXPositionChanged() override { return _onPlayerXPositionChanged; }
    const Engine::Lifetime& MovementLife() const override { return *this; }

    /// Moves by a world-space delta, clamped to the limits.
    void AddX(float dx);
    /// Centres the figure between the given local limits, which become world limits around it.
    void SetUpConer(float leftConer, float rightConer);
    void SetToCenter();
    bool IsSetUpConerFinished() const override { return _isSetUpConerFinished; }
    float CenterX() const { return _centerX; }

private:
    Engine::Event<float> _onPlayerXPositionChanged;
    float _centerX = 0;
    bool _isSetUpConerFinished = false;
};

}  // namespace Cadenzo

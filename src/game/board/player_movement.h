#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace Cadenzo {

/// The figure's sideways motion between two world limits.
class PlayerMovement final : public Engine::Component {
public:
    /// World x limits.
    float leftConer = 0, rightConer = 0;
    /// Raised after every move with the new world x.
    Engine::Event<float> OnPlayerXPositionChanged;

    /// Moves by a world-space delta, clamped to the limits.
    void AddX(float dx);
    /// Centres the figure between the given local limits, which become world limits around it.
    void SetUpConer(float leftConer, float rightConer);
    void SetToCenter();
    bool IsSetUpConerFinished() const { return _isSetUpConerFinished; }
    float CenterX() const { return _centerX; }

private:
    float _centerX = 0;
    bool _isSetUpConerFinished = false;
};

}  // namespace Cadenzo

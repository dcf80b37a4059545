#pragma once

#include "engine/animation/easing.h"
#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace Cadenzo {

/// Dips its object (the camera rig) briefly when a strong tile is hit: down by the magnitude and back, each leg
/// taking the duration. A shake that interrupts another starts from wherever the object is.
class CameraShake final : public Engine::Component {
public:
    /// Seconds per leg.
    float _shakeDuration = 0.1f;
    /// World units; the board sets its own.
    float _shakeMagnitude = 5;
    Engine::Ease _ease = Engine::Ease::Linear;

    /// A tile was hit: `isStrong` when its note has the Strong flag.
    void OnTileHit(bool isStrong);
    bool IsShaking() const { return _sequence && _sequence->IsPlaying(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    float _startY = 0;
    std::shared_ptr<Engine::Sequence> _sequence;
};

}  // namespace Cadenzo

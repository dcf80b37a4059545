#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace Engine {
class GameObject;
}

namespace Cadenzo {

/// The swinging hand of the start hint: sweeps back and forth between two x positions while it is shown.
class UIInGameHandTutorial final : public Engine::Component {
public:
    float leftValue = -200, rightValue = 200;
    /// Seconds per sweep.
    float duration = 0.8f;
    bool isReverse = false;

    void SetHand(Engine::GameObject& hand) { _handTutorial = &hand; }
    bool IsSwinging() const { return _tween && !_tween->IsKilled(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Handle<Engine::GameObject> _handTutorial;
    Engine::TweenPtr _tween;
};

}  // namespace Cadenzo

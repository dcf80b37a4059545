#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

#include <glm/glm.hpp>

namespace Engine {
class Button;
}

namespace Cadenzo {

/// The feel of a button: it shrinks while pressed and grows back when let go, in real time (a paused game's
/// buttons still answer), and a click plays the general click sound. A button that is not interactable does
/// neither.
class ButtonInteractive final : public Engine::Component {
public:
    /// Seconds of the press and release tweens.
    static constexpr float kTweenSeconds = 0.1f;

    /// The button; its own object's when not set.
    Engine::Handle<Engine::Button> _button;
    /// Play the click sound on a click.
    bool _useSFXOnTouch = true;
    /// Scale on press and release.
    bool _useScaleOnTouch = true;
    /// Scale factor while pressed.
    float _scaleOnTouch = 0.9f;

    /// The button's scale when this component was created.
    glm::vec3 OriginalScale() const { return _originalScale; }

    void OnPointerDown();
    void OnPointerUp();
    void OnClick();

protected:
    void Awake() override;
    /// Follows the button's press state (the button takes the pointer events itself).
    void Update() override;
    void OnDisable() override;

private:
    bool CanAct() const;
    void ScaleTo(glm::vec3 scale);

    glm::vec3 _originalScale{1};
    bool _wasPressed = false;
    Engine::TweenPtr _tween;
};

}  // namespace Cadenzo

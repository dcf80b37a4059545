#include "game/style/button_interactive.h"

#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "game/sound/game_sound.h"
#include "game/sound/sound_fx_general.h"

namespace Cadenzo {

void ButtonInteractive::Awake() {
    if (!_button) _button = GetGameObject().GetComponent<Engine::Button>();
    Engine::Button* button = _button.Get();
    if (!button) return;
    _originalScale = button->GetTransform().LocalScale();
    // This component does the pressed scale: the button's own would add to it.
    if (_useScaleOnTouch) button->pressedScale = 1;
    button->onClick.Add(this, &ButtonInteractive::OnClick);
}

bool ButtonInteractive::CanAct() const {
    const Engine::Button* button = _button.Get();
    return button && button->IsInteractable();
}

void ButtonInteractive::Update() {
    const Engine::Button* button = _button.Get();
    const bool pressed = button && button->IsPressed();
    if (pressed == _wasPressed) return;
    _wasPressed = pressed;
    if (pressed)
        OnPointerDown();
    else
        OnPointerUp();
}

void ButtonInteractive::ScaleTo(glm::vec3 scale) {
    if (_tween) _tween->Kill();
    _tween = Engine::Tweens::Scale(_button->GetTransform(), scale, kTweenSeconds);
    _tween->SetUnscaled();
}

void ButtonInteractive::OnPointerDown() {
    if (_useScaleOnTouch && CanAct()) ScaleTo(_originalScale * _scaleOnTouch);
}

void ButtonInteractive::OnPointerUp() {
    // Back to rest even when the button stopped being interactable while it was held.
    if (_useScaleOnTouch && _button) ScaleTo(_originalScale);
}

void ButtonInteractive::OnClick() {
    if (!_useSFXOnTouch || !CanAct()) return;
    if (SoundFXGeneral* sfx = GameSound::GeneralSFX()) sfx->PlayOtherClickButton();
}

void ButtonInteractive::OnDisable() {
    // A popup that hides mid-press shows its button at rest next time.
    if (_tween) _tween->Kill();
    _tween.reset();
    _wasPressed = false;
    if (_useScaleOnTouch)
        if (Engine::Button* button = _button.Get()) button->GetTransform().SetLocalScale(_originalScale);
}

}  // namespace Cadenzo

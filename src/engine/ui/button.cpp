/*
 * Turns pointer events into a click and a pressed look. The pointer handlers only record the
 * press; LateUpdate derives tint and scale from it, and OnDisable takes both the press and the
 * scale back.
 */
#include "engine/ui/button.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

#include <exception>

namespace Engine {

bool Button::IsInteractable() const { return interactable && CanvasGroup::Of(GetGameObject()).interactable; }

Graphic* Button::Target() const { return targetGraphic ? targetGraphic : GetGameObject().GetComponent<Graphic>(); }

void Button::OnPointerDown(PointerEventData&) {
    if (IsInteractable()) _pressed = true;
}

void Button::OnPointerUp(PointerEventData&) { _pressed = false; }

void Button::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    // A standard exception from a listener ends here as a log entry instead of reaching the
    // event's sender.
    try {
        onClick.Invoke();
    } catch (const std::exception& ex) {
        Log::Error("Button {}: {}", GetGameObject().Name(), ex.what());
    }
}

void Button::LateUpdate() {
    if (Graphic* g = Target()) g->SetTint(!IsInteractable() ? disabledTint : _pressed ? pressedTint : normalTint);
    Transform& t = GetTransform();
    const bool want = _pressed && pressedScale != 1;
    if (want != _scaled) {
        // The factor is applied once per change, so the object's own scale survives: 2 becomes 1.9
        // and then 2 again.
        const float k = want ? pressedScale : 1 / pressedScale;
        t.SetLocalScale(t.LocalScale() * k);
        _scaled = want;
    }
}

void Button::OnDisable() {
    _pressed = false;
    if (_scaled) {
        GetTransform().SetLocalScale(GetTransform().LocalScale() / pressedScale);
        _scaled = false;
    }
}

}  // namespace Engine

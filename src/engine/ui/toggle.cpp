/*
 * Flips the stored flag on a click and updates its graphic and listeners before the base button
 * handles the click.
 */
#include "engine/ui/toggle.h"

#include "engine/scene/game_object.h"

namespace Engine {

void Toggle::SetIsOn(bool on, bool notify) {
    // Runs before the equality test, so repeating the current value still syncs the graphic.
    if (GameObject* g = graphic.Get()) g->SetActive(on);
    if (on == _isOn) return;
    _isOn = on;
    if (notify) onValueChanged.Invoke(on);
}

void Toggle::OnPointerClick(PointerEventData& e) {
    if (!IsInteractable()) return;
    SetIsOn(!_isOn);
    Button::OnPointerClick(e);
}

}  // namespace Engine

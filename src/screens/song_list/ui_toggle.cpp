/*
 * Keeps a switch's value and picture in step, updating both before listeners hear of a change.
 */
#include "screens/song_list/ui_toggle.h"

#include "engine/ui/visual_state_switcher.h"

namespace Cadenzo {

void UIToggle::SetValue(bool value) {
    _value = value;
    Show();
    OnValueChanged.Invoke(*this);
}

void UIToggle::SetValueWithoutNotify(bool value) {
    _value = value;
    Show();
}

void UIToggle::Click() {
    // Raised before the combo-box test, so a click that changes nothing is still reported, and
    // listeners see the old value.
    OnClick.Invoke(*this);
    if (_isComboBox && _value) return;
    SetValue(!_value);
}

void UIToggle::Show() {
    if (visualState) visualState->SetState(_value ? "On" : "Off");
}

}  // namespace Cadenzo

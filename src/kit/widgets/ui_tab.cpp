/*
 * Clicks only report the id; the on/off look and flag change when SetOnWithoutNotify is called
 * from outside.
 */
#include "kit/widgets/ui_tab.h"

#include "engine/ui/visual_state_switcher.h"

namespace GameKit {

void UITab::OnPointerClick(Engine::PointerEventData&) { OnTabSelected.Invoke(_tabId); }

void UITab::SetOnWithoutNotify(bool isOn) {
    if (_visualState) _visualState->SetState(isOn ? "On" : "Off");
    _isOn = isOn;
}

}  // namespace GameKit

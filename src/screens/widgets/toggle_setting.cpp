/*
 * Stores the state and switches the two objects before notifying, so listeners find the change
 * complete.
 */
#include "screens/widgets/toggle_setting.h"

#include "engine/scene/game_object.h"

namespace Cadenzo {

void ToggleSetting::SetToggle(bool isOn, bool notify) {
    _isOn = isOn;
    if (toggleOn) toggleOn->SetActive(isOn);
    if (toggleOff) toggleOff->SetActive(!isOn);
    if (notify) onValueChanged(isOn);
}

}  // namespace Cadenzo

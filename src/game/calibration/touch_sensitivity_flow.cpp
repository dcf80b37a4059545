/*
 * Answers with the tried sensitivity while one is set and with the stored setting otherwise.
 * Applying writes the calibrated mode only and then clears both trials, so a value tried for the
 * other mode is dropped unsaved.
 */
#include "game/calibration/touch_sensitivity_flow.h"

#include "game/player/user_data_setting.h"

namespace Cadenzo {

float TouchSensitivityFlow::DragSencitiveNormal() const {
    return dragSencitiveNormal.value_or(UserDataSetting::Instance().TouchNormalSencitive());
}

float TouchSensitivityFlow::DragSencitiveDuet() const {
    return dragSencitiveDuet.value_or(UserDataSetting::Instance().TouchDuetSencitive());
}

void TouchSensitivityFlow::ApplyTouchSencitive() {
    UserDataSetting& setting = UserDataSetting::Instance();
    if (_gameMode == GameMode::Duet)
        setting.SetTouchDuetSencitive(DragSencitiveDuet());
    else
        setting.SetTouchNormalSencitive(DragSencitiveNormal());
    // Has to follow the save, because the callback takes over the saved factors.
    ApplyTouchConfig();
    dragSencitiveNormal.reset();
    dragSencitiveDuet.reset();
}

}  // namespace Cadenzo

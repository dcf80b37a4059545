/*
 * Extends the base control for the calibration scene: a change by drag or button also hides the
 * glow, hands the value to the shared flow and raises a static event. Enabling seeds the flow with
 * both saved sensitivities, so a trial left there from before is overwritten.
 */
#include "game/calibration/touch_sensitive_for_ts_scene.h"

#include "engine/scene/game_object.h"
#include "game/calibration/touch_sensitivity_controller.h"
#include "game/calibration/touch_sensitivity_flow.h"
#include "game/player/user_data_setting.h"

namespace Cadenzo {

void TouchSensitiveForTSScene::OnEnable() {
    TouchSencitive::OnEnable();
    if (_touchSensitivityFlow) {
        const UserDataSetting& setting = UserDataSetting::Instance();
        _touchSensitivityFlow->SetDragSencitiveNormal(setting.TouchNormalSencitive());
        _touchSensitivityFlow->SetDragSencitiveDuet(setting.TouchDuetSencitive());
    }
    if (auto controller = _touchSensitivityController.lock())
        controller->OnStartGame.AddOnce(this, &TouchSensitiveForTSScene::OnStartGame);
}

void TouchSensitiveForTSScene::OnDisable() {
    if (auto controller = _touchSensitivityController.lock())
        controller->OnStartGame.Remove(this, &TouchSensitiveForTSScene::OnStartGame);
    TouchSencitive::OnDisable();
}

void TouchSensitiveForTSScene::ShowTouchSencitiveVFX(bool isShow) {
    if (_touchSencitiveVFX) _touchSencitiveVFX->SetActive(isShow);
}

void TouchSensitiveForTSScene::SetPending(float val) {
    if (!_touchSensitivityFlow) return;
    if (isDuetSencitive)
        _touchSensitivityFlow->SetDragSencitiveDuet(val);
    else
        _touchSensitivityFlow->SetDragSencitiveNormal(val);
}

void TouchSensitiveForTSScene::ApplySencitive(float val) {
    TouchSencitive::ApplySencitive(val);
    ShowTouchSencitiveVFX(false);
    // The base method rounds its own copy only, so val is still raw here: 1.26 is kept as 1.3. It
    // is stored before the event so that listeners already find the new value in the flow.
    SetPending(RoundSencitive(val));
    OnTouchSencitiveChanged.Invoke();
}

void TouchSensitiveForTSScene::OnUIAddOrMinusBtnClickByStep(float val) {
    // The base sets the slider silently, so ApplySencitive is not reached and its scene steps are
    // repeated here.
    TouchSencitive::OnUIAddOrMinusBtnClickByStep(val);
    ShowTouchSencitiveVFX(false);
    SetPending(val);  // the buttons' values are not rounded
    OnTouchSencitiveChanged.Invoke();
}

}  // namespace Cadenzo

/*
 * Drives the calibration screen: enabling it picks the visual state for the mode and starts a
 * timed reveal of some controls, and disabling it cancels that timer. Apply and close both go on
 * through the UI manager and skip that step when there is none.
 */
#include "game/calibration/touch_sensitivity_ui_module.h"

#include "engine/ui/visual_state_switcher.h"
#include "game/calibration/touch_sensitivity_flow.h"
#include "game/navigation/game_ui_manager.h"
#include "game/navigation/ui_view_name.h"

namespace Cadenzo {

void TouchSensitivityUIModule::OnEnable() {
    const bool duet = _touchSensitivityFlow && _touchSensitivityFlow->GetGameMode() == GameMode::Duet;
    if (_vs) _vs->SetState(duet ? "Duet" : "Single");
    DelayShow().Forget();
}

void TouchSensitivityUIModule::OnDisable() { _cts.Cancel(); }

Engine::Task<> TouchSensitivityUIModule::DelayShow() {
    // Enabling again within the 3 seconds starts the wait over, and the earlier timer cannot
    // reveal the controls too soon.
    _cts.Cancel();
    _cts = Engine::CancellationSource();
    for (const auto& object : _goDelayShow)
        if (object) object->SetActive(false);
    // Real time: the scene may open over a song paused at time scale 0, until its own play sets the scale.
    co_await Engine::DelayRealtime(DELAY_SHOW_TIME, _cts.Token());
    // The handles are tested again because objects may have gone during the wait.
    for (const auto& object : _goDelayShow)
        if (object) object->SetActive(true);
}

void TouchSensitivityUIModule::ApplyTouchSencitive() {
    // The value is saved before the scene that tried it is closed.
    if (_touchSensitivityFlow) _touchSensitivityFlow->ApplyTouchSencitive();
    if (auto* router = GameUIManager::Instance()) router->HideTouchSensitivityScene().Forget();
}

void TouchSensitivityUIModule::OnClose() {
    if (auto* router = GameUIManager::Instance()) router->PushView(std::string(UIViewName::UIConfirmTouchSencivity));
}

}  // namespace Cadenzo

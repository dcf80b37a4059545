/*
 * Steers the in-song sensitivity prompt and the question that ends a calibration. A show first
 * hides the confirm buttons and lights the glow, then listens to the slider and starts the wait
 * that brings the buttons back. The first slider change puts the glow out and ends the listening.
 * A confirm stores the slider's value before it asks the flow to apply the touch settings, then
 * hides the prompt.
 */
#include "screens/session/ui_touch_sensitivity2.h"

#include "engine/scene/game_object.h"
#include "game/calibration/touch_sencitive.h"
#include "game/navigation/game_ui_manager.h"
#include "game/navigation/touch_sensitivity_flow_ref.h"

namespace Cadenzo {

Engine::Task<> UITouchSensitivity2::BeforeShow(Toolkit::UIView::ViewArgs, Engine::CancellationToken) {
    for (const auto& button : _goConfirmButtons)
        if (button) button->SetActive(false);
    if (_goVFX) _goVFX->SetActive(true);
    co_return;
}

Engine::Task<> UITouchSensitivity2::AfterShow(Toolkit::UIView::ViewArgs, Engine::CancellationToken) {
    // The flag keeps a repeated show from adding the handler a second time.
    if (_touchSencitive && !_subscribed) {
        _touchSencitive->OnSencitiveChanged.Add(this, &UITouchSensitivity2::OnSencitiveChanged);
        _subscribed = true;
    }
    // Not awaited, so the show completes while the buttons are still waiting out their delay.
    ShowConfirmLater().Forget();
    co_return;
}

Engine::Task<> UITouchSensitivity2::ShowConfirmLater() {
    co_await Engine::Delay(kConfirmDelay);
    for (const auto& button : _goConfirmButtons)
        if (button) button->SetActive(true);
}

void UITouchSensitivity2::OnSencitiveChanged(TouchSencitive&, float) {
    // The first move after the show takes the glow away; later ones change nothing here.
    if (_goVFX) _goVFX->SetActive(false);
    Unsubscribe();
}

void UITouchSensitivity2::OnConfirmTouchSencitivity() {
    if (_touchSencitive) _touchSencitive->SetSencitiveToUserDataFromSlider();
    // The song under the prompt is already running: it moves by the new value from its first drag, not the next
    // song's.
    if (auto* router = GameUIManager::Instance(); router && router->TouchSensitivityFlow)
        router->TouchSensitivityFlow->ApplyTouchConfig();
    Hide();
}

void UITouchSensitivity2::Unsubscribe() {
    if (_subscribed && _touchSencitive)
        _touchSencitive->OnSencitiveChanged.Remove(this, &UITouchSensitivity2::OnSencitiveChanged);
    // Cleared even when the widget is already gone, so a later show can subscribe again and a
    // second call here does nothing.
    _subscribed = false;
}

void UITouchSensitivity2::OnDisable() { Unsubscribe(); }

void UIConfirmTouchSencivity::OnConfirm() {
    if (auto* router = GameUIManager::Instance(); router && router->TouchSensitivityFlow)
        router->TouchSensitivityFlow->ApplyTouchSencitive();
    Hide();
    CloseScene();
}

void UIConfirmTouchSencivity::OnCancel() {
    Hide();
    CloseScene();
}

void UIConfirmTouchSencivity::CloseScene() {
    if (auto* router = GameUIManager::Instance()) router->HideTouchSensitivityScene().Forget();
}

}  // namespace Cadenzo

/*
 * Keeps a slider, its label and the stored sensitivity in step. A drag arrives through the
 * slider's change event, is rounded to a tenth and written back. A button press computes a clamped
 * value and sets the slider without raising that event. Both paths save only while instancelyApply
 * is set, and isDuetSencitive picks the setting that is read and written.
 */
#include "game/calibration/touch_sencitive.h"

#include "engine/core/text_format.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/player/user_data_setting.h"

#include <algorithm>
#include <cmath>

namespace Cadenzo {

float TouchSencitive::RoundSencitive(float val) { return std::nearbyint(val / STEP) * STEP; }

void TouchSencitive::Awake() {
    if (!sliderSencitive) return;
    sliderSencitive->minValue = MIN_VALUE;
    sliderSencitive->maxValue = MAX_VALUE;
}

void TouchSencitive::OnEnable() {
    const UserDataSetting& setting = UserDataSetting::Instance();
    // Runs before the listener is added, so loading the stored value does not pass through
    // ApplySencitive and save it again.
    SetSencitiveToSlider(isDuetSencitive ? setting.TouchDuetSencitive() : setting.TouchNormalSencitive(), false);
    if (sliderSencitive) sliderSencitive->onValueChanged.Add(this, &TouchSencitive::ApplySencitive);
}

void TouchSencitive::OnDisable() {
    // Drops all listeners of the slider, including those added elsewhere.
    if (sliderSencitive) sliderSencitive->onValueChanged.Clear();
}

void TouchSencitive::SetSencitiveToSlider(float val, bool isNotify) {
    // A silent set when asked to notify, a notifying one otherwise: the names are the other way round.
    if (sliderSencitive) sliderSencitive->SetValue(val, !isNotify);
    if (sencitiveText) sencitiveText->SetText(Engine::FormatFixed(val, 1));
    OnSencitiveChanged(*this, val);
}

void TouchSencitive::ApplySencitive(float val) {
    const float rounded = RoundSencitive(val);
    SetSencitiveToSlider(rounded, false);
    if (instancelyApply) SetSencitiveToUserData(rounded);
}

void TouchSencitive::OnMinusBtnClick() {
    const float value = sliderSencitive ? sliderSencitive->Value() : MIN_VALUE;
    // The clamp keeps a step inside the range: 1.05 would go down to 0.95 and is raised to 1.0.
    // Without a slider the step starts from MIN_VALUE.
    OnUIAddOrMinusBtnClickByStep(std::max(value - STEP, MIN_VALUE));
}

void TouchSencitive::OnPlusBtnClick() {
    const float value = sliderSencitive ? sliderSencitive->Value() : MIN_VALUE;
    OnUIAddOrMinusBtnClickByStep(std::min(value + STEP, MAX_VALUE));
}

void TouchSencitive::OnUIAddOrMinusBtnClickByStep(float val) {
    // True sets the slider silently, so ApplySencitive does not run and the save has to be made
    // here.
    SetSencitiveToSlider(val, true);
    if (instancelyApply) SetSencitiveToUserData(val);
}

void TouchSencitive::SetSencitiveToUserData(float val) {
    UserDataSetting& setting = UserDataSetting::Instance();
    if (isDuetSencitive)
        setting.SetTouchDuetSencitive(val);
    else
        setting.SetTouchNormalSencitive(val);
}

void TouchSencitive::SetSencitiveToUserDataFromSlider() {
    if (sliderSencitive) SetSencitiveToUserData(RoundSencitive(sliderSencitive->Value()));
}

}  // namespace Cadenzo

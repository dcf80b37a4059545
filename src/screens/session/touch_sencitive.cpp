/*
 * Keeps the slider, its label and outside listeners in step. The buttons only set the slider,
 * whose change event leads to OnSliderChanged for the text and the public event. Saved data is
 * read on enable and written only on request.
 */
#include "screens/session/touch_sencitive.h"

#include "engine/core/text_format.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/player/user_data_api.h"
#include "game/player/user_data_setting.h"

#include <cmath>

namespace Cadenzo {

float TouchSencitive::RoundToTenth(float value) {
    return static_cast<float>(std::nearbyint(static_cast<double>(value) * 10) / 10);
}

float TouchSencitive::Value() const { return _slider ? _slider->Value() : kMin; }

void TouchSencitive::OnEnable() {
    if (!_slider) return;
    // The range is set before the saved value goes in, so that value meets the right limits.
    _slider->minValue = kMin;
    _slider->maxValue = kMax;
    _slider->onValueChanged.Add(this, &TouchSencitive::OnSliderChanged);
    float saved = kMin;
    if (auto* api = UserDataAPI::Static())
        saved = isDuet ? api->Setting().TouchDuetSencitive() : api->Setting().TouchNormalSencitive();
    _slider->SetValue(saved, false);
    // Called by hand because the value was set without notifying, so the text and listeners still
    // get the starting value.
    OnSliderChanged(_slider->Value());
}

void TouchSencitive::OnDisable() {
    if (_slider) _slider->onValueChanged.Remove(this, &TouchSencitive::OnSliderChanged);
}

void TouchSencitive::OnSliderChanged(float value) {
    if (_valueText) _valueText->SetText(Engine::FormatFixed(value, 1));
    OnSencitiveChanged.Invoke(*this, value);
}

void TouchSencitive::OnMinus() {
    // Rounding stops float errors from building up over repeated taps.
    if (_slider) _slider->SetValue(RoundToTenth(_slider->Value() - kStep));
}

void TouchSencitive::OnPlus() {
    if (_slider) _slider->SetValue(RoundToTenth(_slider->Value() + kStep));
}

void TouchSencitive::SetSencitiveToUserDataFromSlider() {
    auto* api = UserDataAPI::Static();
    if (!api) return;
    const float value = RoundToTenth(Value());
    if (isDuet)
        api->Setting().SetTouchDuetSencitive(value);
    else
        api->Setting().SetTouchNormalSencitive(value);
}

}  // namespace Cadenzo

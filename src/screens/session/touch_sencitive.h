#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace Engine {
class Label;
class Slider;
}  // namespace Engine

namespace Cadenzo {

/// The drag-sensitivity slider: 1 to 3, shown with one decimal, with minus and plus buttons of a tenth. It starts
/// at the saved sensitivity of its mode and stores the slider's value on request.
class TouchSencitive final : public Engine::Component {
public:
    static constexpr float kMin = 1, kMax = 3, kStep = 0.1f;

    Engine::Handle<Engine::Slider> _slider;
    Engine::Handle<Engine::Label> _valueText;
    /// Works on the duet sensitivity, else the single one.
    bool isDuet = false;

    /// The widget and the new value, whenever the value is set (also once when the widget is enabled).
    Engine::Event<TouchSencitive&, float> OnSencitiveChanged;

    void OnMinus();
    void OnPlus();
    float Value() const;
    /// Stores the value, rounded to the nearest tenth (a half to the even tenth), as the saved sensitivity.
    void SetSencitiveToUserDataFromSlider();
    /// The rule of that rounding.
    static float RoundToTenth(float value);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSliderChanged(float value);
};

}  // namespace Cadenzo

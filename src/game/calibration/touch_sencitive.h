#pragma once

#include "engine/core/event.h"
#include "engine/core/life.h"
#include "engine/scene/component.h"

namespace Engine {
class Label;
class Slider;
}  // namespace Engine

namespace Cadenzo {

/// The drag-sensitivity control: a slider from 1.0 to 3.0, minus and plus buttons that step by 0.1 and a label with
/// one decimal. It edits the single-mode or the duet-mode sensitivity and, unless told otherwise, saves every change.
class TouchSencitive : public Engine::Component {
public:
    static constexpr float STEP = 0.1f;
    static constexpr float MIN_VALUE = 1.0f;
    static constexpr float MAX_VALUE = 3.0f;

    Engine::Handle<Engine::Slider> sliderSencitive;
    Engine::Handle<Engine::Label> sencitiveText;
    /// Save every change at once.
    bool instancelyApply = true;
    /// Edits the duet-mode sensitivity; otherwise the single-mode one.
    bool isDuetSencitive = false;
    /// Raised whenever the control puts a value on the slider.
    Engine::Event<TouchSencitive&, float> OnSencitiveChanged;

    /// To the nearest tenth, ties to even, in single precision: 1.25 gives 1.2, 1.35 gives 1.4.
    static float RoundSencitive(float val);

    virtual void ApplySencitive(float val);
    virtual void SetSencitiveToSlider(float val, bool isNotify);
    virtual void OnMinusBtnClick();
    virtual void OnPlusBtnClick();
    virtual void OnUIAddOrMinusBtnClickByStep(float val);
    void SetSencitiveToUserData(float val);
    /// Saves the slider's value, rounded to a tenth (the in-game popup's confirm).
    void SetSencitiveToUserDataFromSlider();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Cadenzo

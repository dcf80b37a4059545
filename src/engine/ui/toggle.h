#pragma once

#include "engine/core/event.h"
#include "engine/core/life.h"
#include "engine/ui/button.h"

namespace Engine {

/// A button that flips on and off.
class Toggle final : public Button {
public:
    Event<bool> onValueChanged;
    /// Shown while on (a check mark); optional.
    Handle<GameObject> graphic;

    bool IsOn() const { return _isOn; }
    /// Raises onValueChanged when the value changes, unless `notify` is false.
    void SetIsOn(bool on, bool notify = true);

    void OnPointerClick(PointerEventData& e) override;

private:
    bool _isOn = false;
};

}  // namespace Engine

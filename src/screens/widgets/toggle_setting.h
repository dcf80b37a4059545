#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace Cadenzo {

/// A switch drawn by two objects, one shown while on and one while off; its button calls `Toggle`.
class ToggleSetting final : public Engine::Component {
public:
    Engine::Handle<Engine::GameObject> toggleOn;
    Engine::Handle<Engine::GameObject> toggleOff;
    /// Raised with the new state when a change is notified.
    Engine::Event<bool> onValueChanged;

    bool IsOn() const { return _isOn; }
    /// Stores the state and shows its object; raises `onValueChanged` when `notify`, even if the state is the same.
    void SetToggle(bool isOn, bool notify);
    void SetValueWithoutNotify(bool isOn) { SetToggle(isOn, false); }
    /// Flips the state and notifies.
    void Toggle() { SetToggle(!_isOn, true); }

private:
    bool _isOn = false;
};

}  // namespace Cadenzo

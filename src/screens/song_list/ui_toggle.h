#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace Engine {
class VisualStateSwitcher;
}

namespace Cadenzo {

/// A two-state switch of the search bar ("On", "Off"). A combo-box toggle that is on cannot be clicked off.
class UIToggle final : public Engine::Component {
public:
    Engine::Handle<Engine::VisualStateSwitcher> visualState;
    bool _isComboBox = false;

    Engine::Event<UIToggle&> OnValueChanged, OnClick;

    bool Value() const { return _value; }
    void SetValue(bool value);
    void SetValueWithoutNotify(bool value);
    /// The button's click.
    void Click();

protected:
    void Start() override { Show(); }

private:
    void Show();
    bool _value = false;
};

}  // namespace Cadenzo

#pragma once

#include "engine/core/event.h"
#include "engine/core/life.h"
#include "engine/ui/button.h"

#include <vector>

namespace Engine {

class ToggleGroup;

/// A button that flips on and off; in a group, turning one on turns the others off.
class Toggle final : public Button {
public:
    Event<bool> onValueChanged;
    /// Shown while on (a check mark); optional.
    Handle<GameObject> graphic;

    bool IsOn() const { return _isOn; }
    /// Raises onValueChanged when the value changes, unless `notify` is false.
    void SetIsOn(bool on, bool notify = true);
    void SetGroup(ToggleGroup* group);
    ToggleGroup* Group() const { return _group.Get(); }

    void OnPointerClick(PointerEventData& e) override;

protected:
    void OnDestroy() override;

private:
    bool _isOn = false;
    Handle<ToggleGroup> _group;
};

/// At most one toggle on (exactly one unless switching off is allowed).
class ToggleGroup final : public Component {
public:
    /// A tap on the toggle that is on turns it off; false by default.
    bool allowSwitchOff = false;

    Toggle* ActiveToggle() const;
    const std::vector<Handle<Toggle>>& Toggles() const { return _toggles; }

private:
    friend class Toggle;
    void Register(Toggle& t);
    void Unregister(Toggle& t);
    void TurnedOn(Toggle& t);
    std::vector<Handle<Toggle>> _toggles;
};

}  // namespace Engine

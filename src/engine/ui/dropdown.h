#pragma once

#include "engine/core/event.h"
#include "engine/core/life.h"
#include "engine/ui/button.h"

#include <string>
#include <vector>

namespace Engine {

class Label;

/// A button that shows the chosen option and, tapped, opens a list of the options below itself.
class Dropdown final : public Button {
public:
    Event<int> onValueChanged;
    /// Canvas units per option row; 90 by default.
    float rowHeight = 90;

    void SetOptions(std::vector<std::string> options);
    const std::vector<std::string>& Options() const { return _options; }
    int Value() const { return _value; }
    /// Chooses an option (clamped to the list); raises onValueChanged on a change unless `notify` is false.
    void SetValue(int index, bool notify = true);
    /// Shows the chosen option; created on first use as a stretched child.
    Label& Caption();

    bool IsOpen() const { return static_cast<bool>(_list); }
    void Open();
    void Close();

    void OnPointerClick(PointerEventData& e) override;

private:
    std::vector<std::string> _options;
    int _value = 0;
    Handle<Label> _caption;
    Handle<GameObject> _list;
};

}  // namespace Engine

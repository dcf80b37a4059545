#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "kit/widgets/ui_tab_group.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Label;
}
namespace GameKit {
class UITab;
}

namespace Cadenzo {

/// A small drop-down of the search bar: a header that shows the chosen value and opens a list of tabs.
class UIDropDown final : public Engine::Component {
public:
    // --- template data ---
    std::vector<Engine::Handle<GameKit::UITab>> tabs;
    Engine::Handle<Engine::Label> textSortNameType;
    /// The list of tabs, shown while open.
    Engine::Handle<Engine::GameObject> options;

    Engine::Event<const std::string&> OnValueChanged;
    Engine::Event<> OnDropdownOpened, OnDropdownClosed;

    /// The header's click: opens when closed, closes when open.
    void Toggle() { _isOpen ? Close() : Open(); }
    void Open();
    void Close();
    bool IsOpen() const { return _isOpen; }
    void SetValueWithoutNotify(const std::string& value);

protected:
    void Awake() override;

private:
    void OnTabSelected(const std::string& tabId);
    GameKit::UITabGroup _group;
    bool _isOpen = false;
};

}  // namespace Cadenzo

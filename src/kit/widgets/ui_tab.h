#pragma once

#include "engine/core/event.h"
#include "engine/core/life.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_handlers.h"

#include <string>

namespace Engine {
class VisualStateSwitcher;
}

namespace GameKit {

/// A tab button: shows the visual state "On" or "Off" and reports its id when clicked. It never changes its own
/// state; its group does.
class UITab : public Engine::Component, public Engine::IPointerClickHandler {
public:
    /// The switcher with the states "On" and "Off".
    Engine::Handle<Engine::VisualStateSwitcher> _visualState;
    /// Raised with the tab's id when the tab is clicked.
    Engine::Event<const std::string&> OnTabSelected;

    const std::string& TabId() const { return _tabId; }
    bool IsOn() const { return _isOn; }

    void OnPointerClick(Engine::PointerEventData& e) final;
    virtual void SetTabId(std::string tabId) { _tabId = std::move(tabId); }
    /// Shows "On" or "Off" and stores the flag, raising nothing.
    void SetOnWithoutNotify(bool isOn);

private:
    std::string _tabId;
    bool _isOn = false;
};

}  // namespace GameKit

#pragma once

#include "engine/core/event.h"
#include "engine/core/life.h"

#include <map>
#include <string>
#include <vector>

namespace GameKit {

class UITab;

/// Keeps one tab of a set selected. Owned by the screen that creates it.
class UITabGroup final {
public:
    UITabGroup() = default;
    UITabGroup(const UITabGroup&) = delete;
    UITabGroup& operator=(const UITabGroup&) = delete;
    ~UITabGroup();

    /// Raised with the id of the newly selected tab.
    Engine::Event<const std::string&> OnTabSelected;

    /// Takes over `tabs` (turned off) and selects the one at `defaultSelectedIndex`, clamped to the list, which
    /// raises OnTabSelected. A second tab with an id already taken throws std::invalid_argument, keeping the tabs
    /// registered before it.
    void Init(const std::vector<UITab*>& tabs, int defaultSelectedIndex);
    /// Turns the old tab off and the new one on, then raises OnTabSelected; unknown or already selected ids
    /// change nothing.
    void SetTabSelected(const std::string& tabId);
    void SetTabSelectedWithoutNotify(const std::string& tabId);

    UITab* SelectedTab() const { return _selectedTab.Get(); }

private:
    bool Select(const std::string& tabId);
    void Unhook();

    std::map<std::string, Engine::Handle<UITab>> _tabsMap;
    Engine::Handle<UITab> _selectedTab;
    bool _initialised = false;
};

}  // namespace GameKit

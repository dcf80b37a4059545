/*
 * Keeps at most one tab on. A click reaches SetTabSelected through the tab's event; Select swaps
 * the tabs, and the group's own event follows only if something changed. The tabs hold callbacks
 * to this group, so they are unhooked before the map is cleared and on destruction.
 */
#include "kit/widgets/ui_tab_group.h"

#include "kit/widgets/ui_tab.h"

#include <algorithm>
#include <stdexcept>

namespace GameKit {

UITabGroup::~UITabGroup() { Unhook(); }

void UITabGroup::Unhook() {
    // A tab destroyed earlier leaves an empty handle and is skipped.
    for (auto& [id, tab] : _tabsMap)
        if (tab) tab->OnTabSelected.Remove(this, &UITabGroup::SetTabSelected);
}

void UITabGroup::Init(const std::vector<UITab*>& tabs, int defaultSelectedIndex) {
    if (_initialised) Unhook();
    _initialised = true;
    _selectedTab.Reset();
    _tabsMap.clear();
    for (UITab* tab : tabs) {
        const auto hook = tab->OnTabSelected.Add(this, &UITabGroup::SetTabSelected);
        if (!_tabsMap.emplace(tab->TabId(), Engine::Handle<UITab>(tab)).second) {
            // The duplicate is not in the map, so nothing else would ever unhook it.
            tab->OnTabSelected.Remove(hook);
            // Tabs after the duplicate are neither hooked nor turned off, and no tab is selected.
            throw std::invalid_argument("UITabGroup: two tabs have the id \"" + tab->TabId() + "\"");
        }
        tab->SetOnWithoutNotify(false);
    }
    // Must come before the clamp, whose upper bound would be -1. With three tabs, index 7 becomes
    // 2 and -1 becomes 0.
    if (tabs.empty()) return;
    const int index = std::clamp(defaultSelectedIndex, 0, static_cast<int>(tabs.size()) - 1);
    SetTabSelected(tabs[static_cast<std::size_t>(index)]->TabId());
}

bool UITabGroup::Select(const std::string& tabId) {
    auto it = _tabsMap.find(tabId);
    if (it == _tabsMap.end() || !it->second) return false;
    // Clicking the selected tab again stops here, so no event is raised twice for it.
    if (_selectedTab && _selectedTab->TabId() == tabId) return false;
    if (_selectedTab) _selectedTab->SetOnWithoutNotify(false);
    _selectedTab = it->second;
    _selectedTab->SetOnWithoutNotify(true);
    return true;
}

void UITabGroup::SetTabSelected(const std::string& tabId) {
    if (Select(tabId)) OnTabSelected.Invoke(tabId);
}

void UITabGroup::SetTabSelectedWithoutNotify(const std::string& tabId) { Select(tabId); }

}  // namespace GameKit

/*
 * Keeps the current tab and the list of locked ones, and maps a tab to the view that shows it. The
 * lock list is filled once and then corrected on each feature change. A tab request is checked
 * against it, stored, and announced through the event that moves the screens. Locking a tab that
 * is already current does not move the player off it.
 */
#include "game/navigation/context_ui_flow.h"

#include "engine/core/log.h"

#include <algorithm>

namespace Cadenzo {

// Empty for None and Event. The result points at a literal, so it stays valid for the whole run.
std::string_view ViewNameOfTab(BottomMenuItemType type) {
    switch (type) {
        case BottomMenuItemType::Home:
            return "UISonglist";
        case BottomMenuItemType::Discovery:
            return "UIDiscovery";
        case BottomMenuItemType::Marathon:
            return "UILeaderBoard";
        case BottomMenuItemType::Collection:
            return "UICollection";
        case BottomMenuItemType::Shop:
            return "UIShop";
        case BottomMenuItemType::None:
        case BottomMenuItemType::Event:
            break;
    }
    return {};
}

void ContextUIFlow::Initialize(IShopUnlockSource& source) {
    _source = &source;
    _lockedMenuItemTypes = {BottomMenuItemType::Event, BottomMenuItemType::Shop};
    CheckLockedMenuItemTypes();
    source.OnFeatureChanged().Add([this] { CheckLockedMenuItemTypes(); }, this);
}

void ContextUIFlow::CheckLockedMenuItemTypes() {
    if (!_source) return;
    auto& locked = _lockedMenuItemTypes;
    const bool listed = std::ranges::find(locked, BottomMenuItemType::Shop) != locked.end();
    if (_source->HasCoinFeature() || _source->HasSkipitFeature()) {
        // With a feature but no items the list is left as it is: a locked Shop stays locked, an
        // unlocked one stays open.
        if (_source->HasShopItems()) std::erase(locked, BottomMenuItemType::Shop);
    } else if (!listed) {
        // Added only when absent, so repeated checks never list Shop twice.
        locked.push_back(BottomMenuItemType::Shop);
    }
}

void ContextUIFlow::SetCurrentMenuItemType(BottomMenuItemType type) {
    const std::string name = Engine::EnumToString(type);
    Engine::Log::Info("SetCurrentMenuItemType: {}", name);
    // Also ends the echo when a listener asks for the tab it has just been told about.
    if (type == _currentMenuItemType) return;
    if (std::ranges::find(_lockedMenuItemTypes, type) != _lockedMenuItemTypes.end()) {
        Engine::Log::Info("SetCurrentMenuItemType: {} locked", name);
        return;
    }
    Engine::Log::Info("SetCurrentMenuItemType: {} not locked", name);
    _currentMenuItemType = type;
    OnCurrentMenuItemTypeChanged(type);
}

bool ContextUIFlow::IsMenuItemTypeLocked(BottomMenuItemType type) const {
    const bool locked = std::ranges::find(_lockedMenuItemTypes, type) != _lockedMenuItemTypes.end();
    Engine::Log::Info("IsMenuItemTypeLocked: {} {}", Engine::EnumToString(type), locked ? "True" : "False");
    return locked;
}

}  // namespace Cadenzo

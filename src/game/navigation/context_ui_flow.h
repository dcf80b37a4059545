#pragma once

#include "engine/core/event.h"
#include "engine/core/life.h"
#include "game/navigation/bottom_menu_item_type.h"

#include <vector>

namespace Cadenzo {

/// What decides whether the Shop tab may open: the player's features and the offer table.
class IShopUnlockSource {
public:
    virtual ~IShopUnlockSource() = default;
    virtual bool HasCoinFeature() const = 0;
    virtual bool HasSkipitFeature() const = 0;
    /// The offer configuration exists and lists at least one shop item.
    virtual bool HasShopItems() const = 0;
    /// Raised whenever the player's features change.
    virtual Engine::Event<>& OnFeatureChanged() = 0;
};

/// The shared record of the home shell's tabs: the current one, the locked ones, and the event that announces a
/// change of tab. One instance lives for the process; the router, the bottom bar and the start-up share it.
class ContextUIFlow final : public Engine::Lifetime {
public:
    /// Locks Event and Shop, unlocks Shop when the source allows, and follows the source's feature changes. The
    /// source must outlive this record. Called once, when every start-up service is done.
    void Initialize(IShopUnlockSource& source);
    /// Recomputes the Shop lock. Event stays locked for ever.
    void CheckLockedMenuItemTypes();
    /// Asks for a tab: the current or a locked one changes nothing; another becomes current and is announced.
    void SetCurrentMenuItemType(BottomMenuItemType type);
    bool IsMenuItemTypeLocked(BottomMenuItemType type) const;

    BottomMenuItemType CurrentMenuItemType() const { return _currentMenuItemType; }
    const std::vector<BottomMenuItemType>& LockedMenuItemTypes() const { return _lockedMenuItemTypes; }

    /// Raised after the current tab has changed, with the new one (already stored).
    Engine::Event<BottomMenuItemType> OnCurrentMenuItemTypeChanged;

private:
    BottomMenuItemType _currentMenuItemType = BottomMenuItemType::None;
    std::vector<BottomMenuItemType> _lockedMenuItemTypes;
    IShopUnlockSource* _source = nullptr;
};

}  // namespace Cadenzo

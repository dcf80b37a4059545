#pragma once

#include "kit/inventory/collectable.h"
#include "kit/inventory/inventory_system.h"

namespace Cadenzo {

/// Shortcuts from anything collectable to the player's inventory (UserDataAPI::Static()->Inventory()); the player's
/// state must be loaded first.
class ColectableExtension final {
public:
    /// Null when the item is not held.
    static GameKit::InventoryItemPtr GetItemInventory(const GameKit::ICollectable& collectable);
    static bool HasInInventory(const GameKit::ICollectable& collectable);
    /// The held item, or a new one added for it; the result is that of the add.
    static bool GetOrAddItemInventory(const GameKit::ICollectable& collectable, GameKit::InventoryItemPtr& item);
    /// Writes the inventory file; a failure is logged and the old file kept.
    static void Save();

private:
    ColectableExtension() = delete;
};

}  // namespace Cadenzo

#pragma once

#include "kit/inventory/collectable.h"
#include "kit/inventory/inventory_system.h"

namespace GameKit {

/// Inventory operations keyed by a collectable thing.
class InventorySystemExtensions final {
public:
    static InventoryItemPtr Find(IInventorySystem& inventory, const ICollectable& collectable);
    /// False when the item is not held.
    static bool Use(IInventorySystem& inventory, const ICollectable& collectable, std::int32_t amountUsed);
    static bool Remove(IInventorySystem& inventory, const ICollectable& collectable);
    /// The held item (true), or a new one of amount 1, handed out even when the inventory refuses it (the result
    /// of Add).
    static bool TryAddOrGet(IInventorySystem& inventory, const ICollectable& collectable, InventoryItemPtr& item);
    /// Adds `amount` to the held item, or adds a new item holding exactly `amount`. The result is that of
    /// TryAddOrGet.
    static bool AddOrUpdateAmount(IInventorySystem& inventory, const ICollectable& collectable, std::int32_t amount);

private:
    InventorySystemExtensions() = delete;
};

}  // namespace GameKit

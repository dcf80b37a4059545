/*
 * Lets callers name an item by its collectable instead of by id and type. Each operation first
 * looks the item up through Find, then either passes the result to the inventory or works on it
 * directly. The class keeps no state, so all changes land in the inventory or in the shared items.
 */
#include "kit/inventory/inventory_system_extensions.h"

namespace GameKit {

InventoryItemPtr InventorySystemExtensions::Find(IInventorySystem& inventory, const ICollectable& collectable) {
    return inventory.Find(collectable.CollectableID(), collectable.CollectionType());
}

bool InventorySystemExtensions::Use(IInventorySystem& inventory, const ICollectable& collectable,
                                    std::int32_t amountUsed) {
    // An item that is not held reaches the inventory as nullptr, so an implementation has to
    // accept null and answer false.
    return inventory.Use(Find(inventory, collectable), amountUsed);
}

bool InventorySystemExtensions::Remove(IInventorySystem& inventory, const ICollectable& collectable) {
    return inventory.Remove(Find(inventory, collectable));
}

bool InventorySystemExtensions::TryAddOrGet(IInventorySystem& inventory, const ICollectable& collectable,
                                            InventoryItemPtr& item) {
    if (auto found = Find(inventory, collectable)) {
        item = std::move(found);
        return true;
    }
    item = std::make_shared<InventoryItem>(collectable.CollectableID(), collectable.CollectionType());
    // Passed as a copy, so the caller's pointer stays filled and shares one object with the
    // inventory.
    return inventory.Add(item);
}

bool InventorySystemExtensions::AddOrUpdateAmount(IInventorySystem& inventory, const ICollectable& collectable,
                                                  std::int32_t amount) {
    if (auto found = Find(inventory, collectable)) {
        found->AddAmount(amount);
        return true;
    }
    // A new item starts from nothing, so that it ends up holding what was added.
    auto item = std::make_shared<InventoryItem>(collectable.CollectableID(), collectable.CollectionType(), 0);
    // With an amount of 5 the count goes from 0 to 5; the two-argument constructor would start at
    // 1 and end at 6.
    item->AddAmount(amount);
    return inventory.Add(std::move(item));
}

}  // namespace GameKit

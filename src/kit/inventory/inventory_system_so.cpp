/*
 * Keeps owned items both in the saved list and in a map that finds them by id and type. Initialize
 * fills the map from the loaded list, so it has to run before saved items can be found. Add and
 * Remove change both containers, while Use lowers a count and passes the item to Remove at zero.
 */
#include "kit/inventory/inventory_system_so.h"

#include "engine/core/log.h"

#include <algorithm>

namespace GameKit {

void InventorySystemSO::Initialize() {
    _itemDictionary.clear();
    SaveLoadDataExtensions::Load(*this);
    for (const auto& item : inventoryItems)
        if (item) _itemDictionary[KeyOf(*item)] = item;
}

InventoryItemPtr InventorySystemSO::Find(std::string_view id, std::string_view type) {
    // Both key parts are present here, so an item whose id or type is absent is not matched, even
    // by empty text.
    const auto it = _itemDictionary.find(ItemKey{std::string(id), std::string(type)});
    return it == _itemDictionary.end() ? nullptr : it->second;
}

bool InventorySystemSO::Add(InventoryItemPtr item) {
    if (!item) return false;
    const ItemKey key = KeyOf(*item);
    if (_itemDictionary.contains(key)) {
        Engine::Log::Error("Error Add item: " + item->id.value_or("") + ".Item already added before");
        return false;
    }
    // The map takes its copy first, because the next line moves the pointer away.
    _itemDictionary.emplace(key, item);
    inventoryItems.push_back(std::move(item));
    return true;
}

bool InventorySystemSO::Use(InventoryItemPtr item, std::int32_t amountUsed) {
    // A negative use would add; it is refused like an absent item.
    if (!item || amountUsed < 0) return false;
    if (item->amount < amountUsed) {
        Engine::Log::Error("Not enough {} to use {}", item->id.value_or(""), amountUsed);
        return false;
    }
    item->amount -= amountUsed;
    // Using 3 of 3 leaves 0 and removes the item; the check above keeps the count from going below
    // zero.
    if (item->amount <= 0) Remove(item);
    return true;
}

bool InventorySystemSO::Remove(InventoryItemPtr item) {
    if (!item) return false;
    const auto it = _itemDictionary.find(KeyOf(*item));
    if (it == _itemDictionary.end()) {
        Engine::Log::Error("Error Remove item: " + item->id.value_or("") + ".Item not found in inventory");
        return false;
    }
    _itemDictionary.erase(it);
    std::erase(inventoryItems, item);
    return true;
}

}  // namespace GameKit

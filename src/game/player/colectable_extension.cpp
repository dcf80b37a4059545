/*
 * Gives callers access to the player's one inventory, fetched anew through UserDataAPI on each
 * call and not kept here. HasInInventory rests on the lookup of GetItemInventory, and
 * GetOrAddItemInventory does not call Save itself.
 */
#include "game/player/colectable_extension.h"

#include "engine/core/log.h"
#include "game/player/user_data_api.h"
#include "kit/inventory/inventory_system_extensions.h"

namespace Cadenzo {

namespace {

GameKit::InventorySystemSO& Inventory() { return UserDataAPI::Static()->Inventory(); }

}  // namespace

GameKit::InventoryItemPtr ColectableExtension::GetItemInventory(const GameKit::ICollectable& collectable) {
    return GameKit::InventorySystemExtensions::Find(Inventory(), collectable);
}

bool ColectableExtension::HasInInventory(const GameKit::ICollectable& collectable) {
    return GetItemInventory(collectable) != nullptr;
}

bool ColectableExtension::GetOrAddItemInventory(const GameKit::ICollectable& collectable,
                                                GameKit::InventoryItemPtr& item) {
    return GameKit::InventorySystemExtensions::TryAddOrGet(Inventory(), collectable, item);
}

void ColectableExtension::Save() {
    try {
        // Only SaveFileError is absorbed; any other exception reaches the caller. As nothing is
        // returned, the log line is the one sign of a failed write.
        GameKit::SaveLoadDataExtensions::Save(Inventory());
    } catch (const GameKit::SaveFileError& error) {
        Engine::Log::Error("Inventory not saved, the previous file is kept: {}", error.what());
    }
}

}  // namespace Cadenzo

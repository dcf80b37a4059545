#pragma once

#include "kit/assets/scriptable_singleton.h"
#include "kit/inventory/inventory_system.h"
#include "kit/saves/save_load_data.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace GameKit {

/// The saved store of owned items: a game-wide data asset that keeps itself in the save file "inventory". Nothing
/// here saves; whoever changes the inventory calls SaveLoadDataExtensions::Save afterwards.
class InventorySystemSO final : public ScriptableSingleton<InventorySystemSO>,
                                public SaveLoadRecord<InventorySystemSO>,
                                public IInventorySystem {
public:
    static constexpr std::string_view AssetPath = "UserDataInventory";
    static constexpr std::string_view INVENTORY_FILE = "inventory";

    /// The items in the order they were added or loaded. It may hold items the lookup does not reach: a second
    /// item under a key already present (a file that lists one twice).
    std::vector<InventoryItemPtr> inventoryItems;

    std::string FileName() const override { return std::string(INVENTORY_FILE); }
    /// Loads the file (its items after those already held), then maps every item by key, a later one replacing an
    /// earlier one. A bad file throws SaveFileError and leaves the lookup empty.
    void Initialize() override;

    InventoryItemPtr Find(std::string_view id, std::string_view type) override;
    bool Add(InventoryItemPtr item) override;
    bool Use(InventoryItemPtr item, std::int32_t amountUsed) override;
    bool Remove(InventoryItemPtr item) override;

    void WriteReadOnlyMembers(Engine::Json& object) const { object.Set("FileName", FileName()); }
    static constexpr auto Fields() {
        return Engine::Fields(Engine::Field("inventoryItems", &InventorySystemSO::inventoryItems));
    }

private:
    struct ItemKey {
        std::optional<std::string> id;
        std::optional<std::string> type;
        auto operator<=>(const ItemKey&) const = default;
    };
    static ItemKey KeyOf(const InventoryItem& item) { return {item.id, item.itemType}; }

    std::map<ItemKey, InventoryItemPtr> _itemDictionary;
};

}  // namespace GameKit

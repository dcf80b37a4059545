#pragma once

#include "kit/inventory/inventory_item.h"

#include <memory>
#include <string_view>

namespace GameKit {

/// Items are shared: a caller may keep one while the inventory changes around it.
using InventoryItemPtr = std::shared_ptr<InventoryItem>;

class IInventorySystem {
public:
    virtual ~IInventorySystem() = default;
    /// The item under that key, or nullptr.
    virtual InventoryItemPtr Find(std::string_view id, std::string_view type) = 0;
    virtual bool Add(InventoryItemPtr item) = 0;
    virtual bool Use(InventoryItemPtr item, std::int32_t amountUsed) = 0;
    virtual bool Remove(InventoryItemPtr item) = 0;
};

}  // namespace GameKit

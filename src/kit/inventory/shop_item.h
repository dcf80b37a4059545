#pragma once

#include "engine/core/task.h"
#include "kit/inventory/collectable.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace GameKit {

/// One way to unlock a shop item (coins, an ad, ...).
class IShopProvider {
public:
    virtual ~IShopProvider() = default;
    virtual std::string ShopItemID() const = 0;
    virtual std::string UnlockType() const = 0;
    virtual bool IsAbleToUnlock() const = 0;
    virtual Engine::Task<bool> DoUnlockJob() = 0;
};

using ShopProviders = std::vector<std::shared_ptr<IShopProvider>>;

class IShopItem : public ICollectable {
public:
    virtual std::string ShopItemID() const = 0;
    virtual std::string DisplayName() const = 0;
    /// Absent when the item has no provider list at all.
    virtual std::optional<ShopProviders>& Providers() = 0;

    /// False without a provider list, or when any provider cannot unlock (then no job starts). Otherwise starts
    /// every provider's job once, in order, waits for all of them and is true when all succeeded; an empty list
    /// gives true. A failing job ends Unlock with its error once every job has finished.
    virtual Engine::Task<bool> Unlock();
};

}  // namespace GameKit

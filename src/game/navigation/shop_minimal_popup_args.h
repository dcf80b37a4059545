#pragma once

#include <functional>

namespace Cadenzo {

/// The data of the small shop popup ("UIShopMinimalPopup").
struct ShopMinimalPopupArgs {
    /// Coin packs when true, skip-it packs when false.
    bool IsCoinShop = true;
    /// Runs once the popup has hidden; may be empty.
    std::function<void()> OnShopClose;
};

}  // namespace Cadenzo

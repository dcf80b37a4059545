#pragma once

#include <functional>

namespace Cadenzo::UIShopMinimalPopup {

/// Element 0 of the data of the small shop popup ("UIShopMinimalPopup").
struct MinimalPopupArgs {
    /// True lists the coin packs, false the skip-it packs.
    bool IsCoinShop = true;
    /// Run once the popup has hidden; may be empty.
    std::function<void()> OnShopClose;
};

}  // namespace Cadenzo::UIShopMinimalPopup

#pragma once

#include "engine/core/cancellation.h"
#include "engine/graphics/color.h"
#include "game/navigation/shop_minimal_popup_args.h"
#include "game/player/daily_reward_data.h"
#include "game/player/feature_level.h"
#include "kit/views/ui_view.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Image;
class Label;
class VisualStateSwitcher;
}  // namespace Engine

namespace Cadenzo {

struct OfferData;

/// One pack of the shop: what it gives, its price and its picture. A pack priced in coins that the player cannot
/// pay for shows a darkened button with its price in a light warning colour, and turns back when the coins change.
/// Its button still redeems it; a payment that fails shows nothing.
class UIShopItemOffer final : public Engine::Component {
public:
    Engine::Handle<Engine::Label> amountText, priceText;
    Engine::Handle<Engine::Image> icon, buyButton;

    void SetOffer(const OfferData& offer);
    /// The pack's button: redeems it; coins and items show up through the bars.
    void OnClickOffer();
    const OfferData* Offer() const { return _offer; }
    /// False for a coin price above the player's coins.
    bool CanPay() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnGoldChanged(int) { UpdatePriceLook(); }
    void UpdatePriceLook();
    const OfferData* _offer = nullptr;
    /// The price's colour as built, for a pack the player can pay for.
    std::optional<Engine::Color> _priceColor;
};

/// The list of packs of a shop screen, built from the offer table for a filter.
class UICoinShopScroller final : public Engine::Component {
public:
    /// Which packs: all, the coin packs or the skip-it packs.
    enum class Filter { All, Coin, Skipit };

    Engine::Handle<Engine::GameObject> container;
    /// Shown when there is no pack to offer; it says where coins come from instead.
    Engine::Handle<Engine::GameObject> emptyNote;
    std::function<UIShopItemOffer&(Engine::GameObject& container)> itemTemplate;

    void Init(Filter filter, bool force);
    void ClearItemsUI();
    const std::vector<Engine::Handle<UIShopItemOffer>>& Items() const { return _shopOfferUIItems; }
    /// Whether a pack passes a filter: its id holds "coin_pack" or "skipit_pack".
    static bool Accepts(Filter filter, const OfferData& offer);

private:
    std::vector<Engine::Handle<UIShopItemOffer>> _shopOfferUIItems;
    bool _isInited = false;
};

/// The daily coins: a free bonus, then a reward for one video, then a lock until the next local day.
class UIShopDailyItem final : public Engine::Component {
public:
    static constexpr const char* TITLE_TEXT_FREE = "DAILY BONUS";
    static constexpr const char* TITLE_TEXT_AD = "DAILY REWARD";

    Engine::Handle<Engine::Label> titleText, rewardText, timeText;
    Engine::Handle<Engine::GameObject> timerObject, lockObject, claimButton;
    /// States "Free", "Ad".
    Engine::Handle<Engine::VisualStateSwitcher> claimButtonState;

    void UpdateDailyReward();
    void OnClaimButtonClick();
    void OnClaim(int dailyRewardIndex);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void NextDayReset(const DailyRewardData&) { UpdateDailyReward(); }
    void UpdateTimer();
    Engine::CancellationSource _ctsTimer;
    bool _videoPending = false;
};

/// The Shop tab ("UIShop"): the daily coins and the packs.
class UIShop final : public Toolkit::UIView::UIView {
public:
    Engine::Handle<UICoinShopScroller> coinShopScroller;
    Engine::Handle<Engine::GameObject> dailyItem, skipitTips;

    Engine::Task<> BeforeShow(Toolkit::UIView::ViewArgs args, Engine::CancellationToken token) override;

private:
    /// Moves the hint and the packs up under the rows that are shown, so that a hidden daily card or hint leaves
    /// no empty band.
    void PlaceRows();
    FeatureLevel _lastFeatureLevel = FeatureLevel::None;
};

namespace UIShopMinimalPopup {

/// The small shop ("UIShopMinimalPopup"): only coin packs or only skip-it packs, and a close button.
class UIShopMinimalPopup final : public Toolkit::UIView::UIView {
public:
    /// The note when nothing of the kind is on sale: this card has no daily bonus over it, as the Shop tab has.
    static constexpr const char* TEXT_NO_COIN_PACKS = "No coin packs on sale right now. New levels bring coins.";
    static constexpr const char* TEXT_NO_SKIPIT_PACKS =
        "No skip-it packs on sale right now. New levels bring skip-its.";

    Engine::Handle<UICoinShopScroller> coinShopScroller;
    /// States "Coin", "SkipIt".
    Engine::Handle<Engine::VisualStateSwitcher> coinShopVisualState;
    /// The card that holds the title and the packs; it is as tall as what it shows.
    Engine::Handle<Engine::GameObject> card;

    Engine::Task<> BeforeShow(Toolkit::UIView::ViewArgs args, Engine::CancellationToken token) override;
    Engine::Task<> AfterHide(Engine::CancellationToken token) override;
    void Close() { Hide(); }

    /// The card's height for that many packs, canvas units: its title, the rows of packs (or the note that stands
    /// in for none) and its margin. Beyond three rows the packs go on below the card.
    static float CardHeight(std::size_t packs);

private:
    std::optional<MinimalPopupArgs> _args;
};

}  // namespace UIShopMinimalPopup

Toolkit::UIView::UIView* BuildUIShop(Engine::GameObject& root);
Toolkit::UIView::UIView* BuildUIShopMinimalPopup(Engine::GameObject& root);

}  // namespace Cadenzo

/*
 * Fills the shop's offer list, handles the daily coin reward and prepares the full shop and the
 * small single-kind popup. Both views choose a filter and pass it to the same scroller, which
 * creates one item per accepted offer. Items follow the player's gold while enabled and recolour
 * their price to match. The daily reward is driven by one index in the player's profile, which
 * decides what the claim button offers and when it locks.
 */
#include "screens/shop/ui_shop.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/visual_state_switcher.h"
#include "game/ads/rewarded_video.h"
#include "game/online/remote_image_extension.h"
#include "game/player/save_hold.h"
#include "game/player/user_data_profile.h"
#include "game/progression/game_data.h"
#include "game/progression/offer_data.h"
#include "game/progression/offer_manager.h"
#include "game/style/palette.h"
#include "screens/widgets/time_left_today.h"

#include <vector>

namespace Cadenzo {

namespace {
// Asks whether the instance exists before touching it, so callers get null when there is no
// profile and choose their own fallback.
UserDataProfile* Profile() { return UserDataProfile::IsInstanceNull() ? nullptr : &UserDataProfile::Instance(); }
// A pack the player cannot pay for: its gold pill darkened to a deep bronze, and its price in a light pink that
// reads on it (the warning red would sink into the dark pill).
constexpr Engine::Color kShortButtonTint{0.30f, 0.27f, 0.45f};
}  // namespace

void UIShopItemOffer::SetOffer(const OfferData& offer) {
    // Just the address is kept, so the offer has to stay in place for as long as the item shows
    // it. It is set before the price look is updated, which reads it.
    _offer = &offer;
    if (amountText) amountText->SetText(offer.Rewards.empty() ? "0" : std::to_string(offer.Rewards.front().Amount));
    if (priceText) priceText->SetText(offer.GetOfferProductAmountString());
    UpdatePriceLook();
    if (!icon || offer.OfferIcon.empty()) return;
    // The image may arrive late. The check accepts it only if the item still exists and still
    // shows this same offer, so an old picture cannot land on a reused item.
    RemoteImageExtension::LoadInto(*icon, offer.OfferIcon, [self = Engine::Handle<UIShopItemOffer>(this), &offer] {
        return self && self->_offer == &offer;
    });
}

bool UIShopItemOffer::CanPay() const {
    // Prices in anything but coins count as payable, as does an item with no offer yet. For a coin
    // price of 500, a player with 500 gold can pay and one with 499 cannot; without a profile the
    // answer is no.
    if (!_offer || _offer->PriceType != GameItemType::COIN) return true;
    const UserDataProfile* profile = Profile();
    return profile && profile->Gold() >= _offer->PriceAmount;
}

void UIShopItemOffer::UpdatePriceLook() {
    const bool canPay = CanPay();
    if (buyButton) buyButton->SetColor(canPay ? Engine::Color::White() : kShortButtonTint);
    if (!priceText) return;
    // The label's own colour is remembered on the first pass, before pink is ever applied. Read
    // later, it could be the pink itself, and the price would never return to normal.
    if (!_priceColor) _priceColor = priceText->GetColor();
    priceText->SetColor(canPay ? *_priceColor : Style::Pink);
}

void UIShopItemOffer::OnEnable() {
    if (UserDataProfile* profile = Profile()) profile->OnGoldChanged.Add(this, &UIShopItemOffer::OnGoldChanged);
    // Gold may have changed while the item was disabled and not listening, so the look is brought
    // up to date here.
    UpdatePriceLook();
}

void UIShopItemOffer::OnDisable() {
    if (UserDataProfile* profile = Profile()) profile->OnGoldChanged.Remove(this, &UIShopItemOffer::OnGoldChanged);
}

void UIShopItemOffer::OnClickOffer() {
    // The click is passed on even when the price is shown as too high; the colours do not block
    // it.
    if (_offer) _offer->TryProcessOfferAsync().Forget();
}

// Matches on part of the offer's id, so an id such as "coin_pack_2" passes the Coin filter. An
// offer whose id has neither text appears only under All.
bool UICoinShopScroller::Accepts(Filter filter, const OfferData& offer) {
    switch (filter) {
        case Filter::All:
            return true;
        case Filter::Coin:
            return offer.OfferId.find("coin_pack") != std::string::npos;
        case Filter::Skipit:
            return offer.OfferId.find("skipit_pack") != std::string::npos;
    }
    return true;
}

void UICoinShopScroller::ClearItemsUI() {
    for (auto& item : _shopOfferUIItems)
        if (item) Engine::Destroy(&item->GetGameObject());
    _shopOfferUIItems.clear();
}

// Without force a second call returns at once, even if it asks for another filter, so a caller
// whose filter may have changed must force a rebuild. The old items are destroyed first to avoid
// doubled rows.
void UICoinShopScroller::Init(Filter filter, bool force) {
    if (_isInited && !force) return;
    ClearItemsUI();
    const OfferManager* offers =
        GameData::IsInstanceNull() ? OfferManager::Instance() : GameData::Instance().OfferConfig();
    if (offers && container && itemTemplate)
        for (const OfferData& offer : offers->ShopItems()) {
            if (!Accepts(filter, offer)) continue;
            UIShopItemOffer& item = itemTemplate(*container);
            // The item is filled before it is made active, so it never appears with the template's
            // contents.
            item.SetOffer(offer);
            item.GetGameObject().SetActive(true);
            _shopOfferUIItems.emplace_back(&item);
        }
    if (emptyNote) emptyNote->SetActive(_shopOfferUIItems.empty());
    _isInited = true;
}

void UIShopDailyItem::Awake() {
    // The daily reward is offered only to players with the coin feature; with no profile it stays
    // hidden.
    const UserDataProfile* profile = Profile();
    GetGameObject().SetActive(profile && profile->HasCoinFeature());
}

void UIShopDailyItem::OnEnable() {
    UpdateDailyReward();
    if (UserDataProfile* profile = Profile())
        profile->OnDailyRewardResetNextDay.Add(this, &UIShopDailyItem::NextDayReset);
}

void UIShopDailyItem::OnDisable() {
    if (UserDataProfile* profile = Profile())
        profile->OnDailyRewardResetNextDay.Remove(this, &UIShopDailyItem::NextDayReset);
}

// Redraws everything from the index: 0 is the free claim, 1 the claim paid for with a video, and
// anything above 1 means locked until the next day. A missing profile is drawn as index 0.
void UIShopDailyItem::UpdateDailyReward() {
    UserDataProfile* profile = Profile();
    const int i = profile ? profile->GetDailyRewardData().dailyRewardIndex : 0;
    const bool ad = i == 1;
    if (titleText) titleText->SetText(ad ? TITLE_TEXT_AD : TITLE_TEXT_FREE);
    if (claimButtonState) claimButtonState->SetState(ad ? "Ad" : "Free");
    if (rewardText) rewardText->SetText(std::to_string(GameData::GetDailyCoinRewardAmount(i)));
    const bool locked = i > 1;
    if (timerObject) timerObject->SetActive(locked);
    if (lockObject) lockObject->SetActive(locked);
    // Once today's claims are used the claim stays in view, disabled, beside the count-down to tomorrow's.
    if (Engine::GameObject* claim = claimButton.Get()) {
        std::vector<Engine::Button*> buttons;
        claim->GetComponentsInChildren(buttons, true);
        for (Engine::Button* button : buttons) button->interactable = !locked;
    }
    if (locked) UpdateTimer();
}

void UIShopDailyItem::OnClaimButtonClick() {
    UserDataProfile* profile = Profile();
    const int i = profile ? profile->GetDailyRewardData().dailyRewardIndex : 0;
    if (i <= 0) {
        OnClaim(i);
    } else if (i == 1) {
        // One video at a time: further clicks are ignored until the result comes back. A failed
        // video clears the flag and leaves the index at 1, so the player can try again.
        if (_videoPending) return;
        _videoPending = true;
        AdContext context = AdContext::Empty();
        context.Location = "shop";
        context.Reward = "daily_reward_coin";
        RewardedVideo::ShowRewardedAd(context, [self = Engine::Handle<UIShopDailyItem>(this)](RewardedVideoResult r) {
            if (!self) return;
            self->_videoPending = false;
            if (r.isSuccess) self->OnClaim(1);
        });
    } else {
        Engine::Log::Error("Daily reward index is out of range");
    }
}

void UIShopDailyItem::OnClaim(int dailyRewardIndex) {
    UserDataProfile* profile = Profile();
    if (!profile) return;
    // Looked up from the index passed in, before the profile's index moves on, so the coins are
    // those of the claim being made.
    const int amount = GameData::GetDailyCoinRewardAmount(dailyRewardIndex);
    {
        // The day's claim and its coins reach the disk in one write.
        const SaveHold hold(profile);
        profile->IncrementDailyRewardIndex();
        profile->AddGold(amount);
    }
    UpdateDailyReward();
}

void UIShopDailyItem::UpdateTimer() {
    // Stops the count-down started by an earlier refresh, so that two of them do not write to the
    // same label.
    _ctsTimer.Cancel();
    _ctsTimer = Engine::CancellationSource();
    ShowTimeLeftToday(this, timeText, _ctsTimer.Token()).Forget();
}

Engine::Task<> UIShop::BeforeShow(Toolkit::UIView::ViewArgs, Engine::CancellationToken) {
    const UserDataProfile* profile = Profile();
    const bool skipit = profile && profile->HasSkipitFeature();
    const bool coin = profile && profile->HasCoinFeature();
    if (skipitTips) skipitTips->SetActive(skipit);
    using Filter = UICoinShopScroller::Filter;
    // Both features or neither give the full list; a single feature narrows it to its own packs.
    const Filter filter =
        coin && skipit ? Filter::All : (coin ? Filter::Coin : (skipit ? Filter::Skipit : Filter::All));
    const FeatureLevel level = profile ? profile->GetFeatureLevel() : FeatureLevel::None;
    // The list is rebuilt only when the feature level differs from the last show's; otherwise the
    // existing items are kept.
    const bool force = level != _lastFeatureLevel;
    _lastFeatureLevel = level;
    if (coinShopScroller) coinShopScroller->Init(filter, force);
    PlaceRows();
    return Engine::Task<>::Completed();
}

Engine::Task<> UIShopMinimalPopup::UIShopMinimalPopup::BeforeShow(Toolkit::UIView::ViewArgs args,
                                                                  Engine::CancellationToken) {
    // Dropped first so that a show without arguments cannot reuse the last opener's. Such a show
    // hides at once and has no callback to run afterwards.
    _args.reset();
    if (const auto* given = args.TryGet<MinimalPopupArgs>(0)) _args = *given;
    if (!_args) {
        Hide();
        return Engine::Task<>::Completed();
    }
    using Filter = UICoinShopScroller::Filter;
    // Forced each time, because one opening may ask for coins and the next for the other kind. The
    // card's height is set after this, since it depends on how many items were created.
    if (coinShopScroller) coinShopScroller->Init(_args->IsCoinShop ? Filter::Coin : Filter::Skipit, true);
    if (Engine::GameObject* note = coinShopScroller ? coinShopScroller->emptyNote.Get() : nullptr)
        if (auto* text = note->GetComponent<Engine::Label>())
            text->SetText(_args->IsCoinShop ? TEXT_NO_COIN_PACKS : TEXT_NO_SKIPIT_PACKS);
    if (card) Engine::RectOf(*card).sizeDelta.y = CardHeight(coinShopScroller ? coinShopScroller->Items().size() : 0);
    if (coinShopVisualState) coinShopVisualState->SetState(_args->IsCoinShop ? "Coin" : "SkipIt");
    return Engine::Task<>::Completed();
}

Engine::Task<> UIShopMinimalPopup::UIShopMinimalPopup::AfterHide(Engine::CancellationToken) {
    if (_args && _args->OnShopClose) {
        // Taken first: the callback may open this popup again.
        auto onClose = std::move(_args->OnShopClose);
        _args.reset();
        onClose();
    }
    return Engine::Task<>::Completed();
}

}  // namespace Cadenzo

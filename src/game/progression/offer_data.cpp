/*
 * Buys a shop pack: TryProcessOfferAsync passes the price and rewards to Redeem, which pays first
 * and claims the rewards only if that worked.
 */
#include "game/progression/offer_data.h"
#include "game/player/save_hold.h"

#include "engine/core/text_format.h"
#include "game/catalogue/player_profile_access.h"

namespace Cadenzo {
namespace {

bool TrySpendOfferProduct(GameItemType priceType, int priceAmount) {
    IPlayerProfileAccess* profile = PlayerProfileAccess::Get();
    if (!profile) return false;
    switch (priceType) {
        case GameItemType::IAP:
            profile->SetIsPaidUser(true);
            return true;
        case GameItemType::COIN:
            return profile->TrySpendGold(priceAmount);
        // Kinds other than IAP and COIN cannot serve as a price, so such a pack never redeems.
        default:
            return false;
    }
}

// The parameters are values, so the coroutine owns them and does not depend on the pack staying
// alive.
Engine::Task<bool> Redeem(GameItemType priceType, int priceAmount, std::vector<RewardData> rewards) {
    bool paid = false;
    {
        // The payment and the rewards are written together: a kill between them would keep the price and lose
        // what it paid for.
        const SaveHold hold(PlayerProfileAccess::Get());
        paid = TrySpendOfferProduct(priceType, priceAmount);
        if (paid)
            for (const RewardData& reward : rewards) reward.Claim();
    }
    // The hold has ended by now, so it does not span a frame. Payment and rewards are already
    // done; only the answer waits.
    co_await Engine::NextFrame();
    co_return paid;
}

}  // namespace

std::string OfferData::GetOfferProductAmountString() const {
    if (PriceType == GameItemType::IAP) return "$" + Engine::FormatFixed(ProductPrice, 2);
    return std::to_string(PriceAmount);
}

Engine::Task<bool> OfferData::TryProcessOfferAsync() const { return Redeem(PriceType, PriceAmount, Rewards); }

}  // namespace Cadenzo

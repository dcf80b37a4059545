#include "game/progression/offer_data.h"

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
        default:
            return false;
    }
}

Engine::Task<bool> Redeem(GameItemType priceType, int priceAmount, std::vector<RewardData> rewards) {
    const bool paid = TrySpendOfferProduct(priceType, priceAmount);
    co_await Engine::NextFrame();
    if (!paid) co_return false;
    for (const RewardData& reward : rewards) reward.Claim();
    co_return true;
}

}  // namespace

std::string OfferData::GetOfferProductAmountString() const {
    if (PriceType == GameItemType::IAP) return "$" + Engine::FormatFixed(ProductPrice, 2);
    return std::to_string(PriceAmount);
}

Engine::Task<bool> OfferData::TryProcessOfferAsync() const { return Redeem(PriceType, PriceAmount, Rewards); }

}  // namespace Cadenzo

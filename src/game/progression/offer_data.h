#pragma once

#include "engine/core/task.h"
#include "game/progression/game_item_type.h"
#include "game/progression/reward_data.h"

#include <string>
#include <vector>

namespace Cadenzo {

/// One shop pack: its price (coins, or an in-app purchase) and what it gives.
struct OfferData {
    std::string OfferId;
    std::string OfferIcon;
    GameItemType PriceType = GameItemType::IAP;
    /// Coins, for a coin price.
    int PriceAmount = 1;
    /// Carried, not used.
    std::string ProductId;
    /// Dollars, shown for an in-app purchase.
    float ProductPrice = 0;
    /// Only the type and the amount are set.
    std::vector<RewardData> Rewards;

    /// "$0.99" for an in-app purchase, the coin price otherwise.
    std::string GetOfferProductAmountString() const;
    /// Pays and, a frame later, grants the rewards; false when it could not be paid. The game takes no payments:
    /// an in-app pack only marks the player as paying.
    Engine::Task<bool> TryProcessOfferAsync() const;
};

}  // namespace Cadenzo

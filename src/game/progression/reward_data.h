#pragma once

#include "game/progression/game_item_type.h"

#include <string>

namespace Cadenzo {

/// One reward item of a level or a shop pack. Claim is the one way a reward reaches the player's profile.
struct RewardData {
    GameItemType ItemType = GameItemType::COIN;
    /// Coins or skip-it items.
    int Amount = 0;
    /// The skin or avatar id.
    std::string RewardId;
    /// In the copy a claim answers: the player owned this skin or avatar before the claim.
    bool GrantedBefore = false;

    /// Coins and skip-it items are added, skins and avatars unlocked; other kinds give nothing.
    void Claim() const;
};

}  // namespace Cadenzo

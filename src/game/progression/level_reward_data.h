#pragma once

#include "game/player/feature_level.h"
#include "game/progression/reward_data.h"

#include <vector>

namespace Cadenzo {

/// One level of the level table: the stars it needs, the features it unlocks and the items it gives.
struct LevelRewardData {
    int LevelId = 0;
    int StarUnlock = 0;
    FeatureLevel FeatureReward = FeatureLevel::Empty;
    std::vector<RewardData> ItemRewards;
};

}  // namespace Cadenzo

#pragma once

#include "engine/core/fields.h"
#include "game/progression/level_reward_data.h"
#include "kit/assets/scriptable_singleton.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Cadenzo {

/// Levels from stars: the level a star total reaches, the level-ups a gain of stars queues, and the claim of a
/// level's rewards. The levels are the level table's rows; the asset holds no data of its own.
class LevelData final : public GameKit::ScriptableSingleton<LevelData> {
public:
    static constexpr std::string_view AssetPath = "LevelData";
    static constexpr auto Fields() { return Engine::Fields(); }

    /// Follows the profile's star total (once, however often it is called).
    void Initialize();

    int StarToLevel(int star) const;
    int LevelToStar(int level) const;
    const LevelRewardData* GetLevelConfigByLevel(int level) const;
    const LevelRewardData* GetLevelConfigByFeature(FeatureLevel feature) const;
    bool HasLevelUpgrade() const { return Levels().size() > 1; }
    /// Grants the level's features and items again at every call and answers a copy whose items tell whether the
    /// player owned them before; nothing for a level that does not exist. Not silent: the level-up report too.
    std::optional<LevelRewardData> ClaimLevelReward(int level, bool silent);

    /// One queued level-up for every level between the two totals.
    void OnTotalStarChanged(int oldStar, int newStar);

private:
    const std::vector<LevelRewardData>& Levels() const;
    void ReportLevelUp(int level, const std::optional<LevelRewardData>& claimed) const;
};

}  // namespace Cadenzo

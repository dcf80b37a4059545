/*
 * Turns star totals into levels, queues level-ups on the profile and pays out level rewards. The
 * lookups read the rows of the live LevelRewardManager, so they find nothing until its table has
 * been parsed. Once Initialize has subscribed, a change of the star total runs through StarToLevel
 * into the profile's queue, which grants nothing yet. ClaimLevelReward grants in a separate call
 * and passes its result to ReportLevelUp.
 */
#include "game/progression/level_data.h"
#include "game/player/save_hold.h"

#include "engine/core/log.h"
#include "game/analytics/analytic_event_user.h"
#include "game/analytics/td_analytic_cz.h"
#include "game/catalogue/avatar_data.h"
#include "game/catalogue/player_profile_access.h"
#include "game/catalogue/skin_data.h"
#include "game/progression/level_reward_manager.h"

namespace Cadenzo {

const std::vector<LevelRewardData>& LevelData::Levels() const {
    // Static, because the function returns a reference that must stay valid after the call when no
    // manager is live.
    static const std::vector<LevelRewardData> none;
    const LevelRewardManager* manager = LevelRewardManager::Instance();
    return manager ? manager->LevelRewards() : none;
}

void LevelData::Initialize() {
    IPlayerProfileAccess* profile = PlayerProfileAccess::Get();
    // Without a profile nothing is subscribed and no error is raised, so this has to run once the
    // profile exists.
    if (!profile) return;
    profile->OnTotalStarChanged().AddOnce(this, &LevelData::OnTotalStarChanged);
}

// Walks from the highest level down and stops at the first row the stars reach, which relies on
// the manager's ascending sort. With levels 0, 1 and 2 at 0, 10 and 25 stars, 12 stars skip level
// 2 and give 1.
int LevelData::StarToLevel(int star) const {
    const auto& levels = Levels();
    for (auto it = levels.rbegin(); it != levels.rend(); ++it)
        if (it->StarUnlock <= star) return it->LevelId;
    return 0;
}

int LevelData::LevelToStar(int level) const {
    const LevelRewardData* row = GetLevelConfigByLevel(level);
    return row ? row->StarUnlock : 0;
}

// The pointer refers into the manager's own rows and is valid only until a newly parsed table
// replaces them.
const LevelRewardData* LevelData::GetLevelConfigByLevel(int level) const {
    for (const LevelRewardData& row : Levels())
        if (row.LevelId == level) return &row;
    return nullptr;
}

const LevelRewardData* LevelData::GetLevelConfigByFeature(FeatureLevel feature) const {
    for (const LevelRewardData& row : Levels())
        if (row.FeatureReward == feature) return &row;
    return nullptr;
}

void LevelData::OnTotalStarChanged(int oldStar, int newStar) {
    IPlayerProfileAccess* profile = PlayerProfileAccess::Get();
    if (!profile) return;
    const int to = StarToLevel(newStar);
    // With levels 1 and 2 at 10 and 25 stars, a rise from 5 to 30 queues 1, then 2. A total that
    // falls or stays within its level starts the loop past its end and queues nothing.
    for (int level = StarToLevel(oldStar) + 1; level <= to; ++level) profile->QueueLevelUpgrade(level);
}

std::optional<LevelRewardData> LevelData::ClaimLevelReward(int level, bool silent) {
    std::optional<LevelRewardData> claimed;
    const auto& levels = Levels();
    IPlayerProfileAccess* profile = PlayerProfileAccess::Get();
    // No rows or no profile ends the claim without a log entry; the result stays empty.
    if (levels.empty() || !profile) {
    } else if (level < 0 || level >= int(levels.size())) {
        Engine::Log::Error("LevelData: ClaimLevelReward out of range");
    } else if (const LevelRewardData* row = GetLevelConfigByLevel(level); !row) {
        Engine::Log::Error("LevelData: ClaimLevelReward level config not found");
    } else {
        claimed.emplace();
        claimed->LevelId = row->LevelId;
        claimed->StarUnlock = row->StarUnlock;
        // ItemRewards is left out here because the loop below fills it with copies that carry
        // their own GrantedBefore.
        claimed->FeatureReward = row->FeatureReward;
        // The feature and every item of the level reach the disk in one write.
        const SaveHold hold(profile);
        profile->AddFeature(row->FeatureReward);
        Engine::Log::Info("AddFeature " + Engine::EnumToString(row->FeatureReward));
        for (const RewardData& item : row->ItemRewards) {
            RewardData copy = item;
            copy.GrantedBefore = false;
            if (item.ItemType == GameItemType::AVATAR) {
                const CollectionConfig* avatar = AvatarData::Instance().GetAvatar(item.RewardId);
                // The same id choice as in RewardData::Claim, so the ownership check asks about
                // exactly the id that the claim unlocks.
                const std::string id = avatar && !avatar->itemID.empty() ? avatar->itemID : item.RewardId;
                copy.GrantedBefore = profile->IsAvatarRecordUnlocked(id);
            } else if (item.ItemType == GameItemType::SKIN) {
                const PlayerSkinConfig* skin = SkinData::Instance().GetSkin(item.RewardId);
                const std::string id = skin && !skin->itemID.empty() ? skin->itemID : item.RewardId;
                copy.GrantedBefore = SkinData::Instance().IsSkinUnlocked(id);
            }
            // Must come after the ownership checks: claiming first would make each new skin or
            // avatar look owned before.
            item.Claim();
            claimed->ItemRewards.push_back(std::move(copy));
        }
    }
    // Outside the branches, so a claim that failed is reported too, with an empty feature and zero
    // amounts.
    if (!silent) ReportLevelUp(level, claimed);
    return claimed;
}

void LevelData::ReportLevelUp(int level, const std::optional<LevelRewardData>& claimed) const {
    int skipit = 0, coin = 0;
    FeatureLevel feature = FeatureLevel::Empty;
    if (claimed) {
        feature = claimed->FeatureReward;
        for (const RewardData& item : claimed->ItemRewards) {
            if (item.ItemType == GameItemType::SKIPIT) skipit = item.Amount;
            if (item.ItemType == GameItemType::COIN) coin = item.Amount;
        }
    }
    const IPlayerProfileAccess* profile = PlayerProfileAccess::Get();
    AnalyticEventUser::LogUpgradeLevel(level, level - 1, skipit, coin, Engine::EnumToString(feature),
                                       profile ? profile->TotalSongStarted() : 0,
                                       profile ? profile->TotalSongUniqueStarted() : 0, LevelToStar(level));
    TDAnalyticCZ::TrackLevelProperties(level);
}

}  // namespace Cadenzo

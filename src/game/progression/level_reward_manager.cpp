/*
 * Turns the downloaded level table into sorted LevelRewardData rows, which LevelData then
 * searches. The base service asks for Url, downloads, and hands the table to ParseRows, where
 * ReadFeature and ReadRewards translate the cells. Bad cells cost as little as possible: a faulty
 * reward is dropped with a warning while its level stays.
 */
#include "game/progression/level_reward_manager.h"

#include "engine/core/log.h"
#include "game/config/firebase_config.h"

#include <fmt/format.h>

#include <algorithm>

namespace Cadenzo {
namespace {

constexpr std::string_view ListSeparators = ";,|";

// An empty cell is a normal level without a feature; an unknown name gives the same value but
// leaves a warning.
FeatureLevel ReadFeature(std::string_view cell) {
    if (cell.empty()) return FeatureLevel::Empty;
    if (auto value = Engine::TryParseEnum<FeatureLevel>(cell, true)) return *value;
    Engine::Log::Warning("LevelRewardManager: Unknown feature " + std::string(cell));
    return FeatureLevel::Empty;
}

// Pairs the two lists by position and ignores the surplus of the longer one. Types
// "COIN;SKIPIT;SKIN" with values "50;2" log a mismatch and give 50 coins and 2 skip-it items.
std::vector<RewardData> ReadRewards(std::string_view typeText, std::string_view valueText) {
    const auto types = GameKit::KeyedTable::SplitList(typeText, ListSeparators);
    const auto values = GameKit::KeyedTable::SplitList(valueText, ListSeparators);
    if (types.size() != values.size())
        Engine::Log::Warning(fmt::format("LevelRewardManager: Reward type/value count mismatch ({0}/{1}): {2} / {3}",
                                         types.size(), values.size(), typeText, valueText));
    std::vector<RewardData> rewards;
    for (std::size_t i = 0; i < std::min(types.size(), values.size()); ++i) {
        const auto type = Engine::TryParseEnum<GameItemType>(types[i], true);
        if (!type) {
            Engine::Log::Warning("LevelRewardManager: Unknown reward type " + types[i]);
            continue;
        }
        RewardData reward;
        reward.ItemType = *type;
        // For skins and avatars the value is an id, kept as text; for other types it must be a
        // whole number above 0.
        if (*type == GameItemType::SKIN || *type == GameItemType::AVATAR) {
            reward.RewardId = values[i];
        } else {
            const auto amount = GameKit::KeyedTable::ParseInt(values[i]);
            if (!amount || *amount <= 0) {
                Engine::Log::Warning(fmt::format("LevelRewardManager: Invalid {0} reward amount {1}",
                                                 Engine::EnumToString(*type), values[i]));
                continue;
            }
            reward.Amount = *amount;
        }
        rewards.push_back(std::move(reward));
    }
    return rewards;
}

}  // namespace

std::string LevelRewardManager::Url() const {
    const FirebaseConfig* config = FirebaseConfig::Instance();
    return config ? config->Data().LevelRewardConfigUrl : std::string();
}

std::vector<LevelRewardData> LevelRewardManager::ParseRows(const GameKit::KeyedTable& table) {
    std::vector<LevelRewardData> levels;
    for (const auto& row : table.Rows()) {
        const auto id = GameKit::KeyedTable::ParseInt(row["levelid"]);
        // A row without a numeric id is skipped silently, while an unreadable star cell counts as
        // 0 stars.
        if (!id) continue;
        LevelRewardData level;
        level.LevelId = *id;
        level.StarUnlock = GameKit::KeyedTable::ParseInt(row["star"]).value_or(0);
        level.FeatureReward = ReadFeature(row["feature"]);
        level.ItemRewards = ReadRewards(row["rewardtype"], row["rewardvalue"]);
        levels.push_back(std::move(level));
    }
    // StarToLevel depends on this ascending order. Being stable, the sort keeps rows with equal
    // ids in table order, so GetLevelConfigByLevel finds the one listed first.
    std::stable_sort(levels.begin(), levels.end(),
                     [](const LevelRewardData& a, const LevelRewardData& b) { return a.LevelId < b.LevelId; });
    return levels;
}

}  // namespace Cadenzo

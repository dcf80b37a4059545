#pragma once

#include "engine/core/fields.h"
#include "game/gameplay/game_mode.h"
#include "game/gameplay/game_stats.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Cadenzo {

/// Payload of a level-up entry.
struct LevelUpgradeProcess final {
    int newLevel = 0;
    static constexpr auto Fields() { return Engine::Fields(Engine::Field("newLevel", &LevelUpgradeProcess::newLevel)); }
};

/// Payload of a trial offer entry.
struct TrialRewardProcess final {
    std::string songTrialId;
    /// Which of the trial offers this is, 0 to 2.
    int trialIndex = 0;
    static constexpr auto Fields() {
        return Engine::Fields(Engine::Field("songTrialId", &TrialRewardProcess::songTrialId),
                              Engine::Field("trialIndex", &TrialRewardProcess::trialIndex));
    }
};

/// Payload of the reward step after a trial song was played.
struct RewardSongTrialProcess final {
    std::string songId;
    GameMode gameMode = GameMode::Single;
    GameStats gameStats;
    static constexpr auto Fields() {
        return Engine::Fields(Engine::Field("songId", &RewardSongTrialProcess::songId),
                              Engine::Field("gameMode", &RewardSongTrialProcess::gameMode),
                              Engine::Field("gameStats", &RewardSongTrialProcess::gameStats));
    }
};

/// A queued action's priority: lower runs first; a stacking action may be queued more than once.
struct ProcessOrder final {
    int order = 9999;
    bool canStack = false;
};

/// Something to do the next time the home song list shows, saved with the profile.
struct ProcessingDataInHome final {
    static constexpr std::string_view RATING = "rating";
    static constexpr std::string_view LEVEL_UPGRADE = "level_upgrade";
    static constexpr std::string_view REWARD_SONG_TRIAL = "reward_song_trial";
    static constexpr std::string_view TRIAL_REWARD = "trial_reward";
    static constexpr std::string_view TOUCH_SENCITIVITY = "touch_sencitivity";

    /// The priority it got when made.
    int order = 0;
    std::string processId;
    /// UTC ticks (100 ns since 0001-01-01) of its creation, plus the level for a level-up.
    std::int64_t timeID = 0;
    /// The payload as compact JSON text; empty when the action has none.
    std::string data;

    /// The order table's entry, or (9999, false) for an unknown id.
    static ProcessOrder GetProcessOrder(std::string_view processId);

    // Each creator queues one entry on the profile; a non-stacking action first removes its queued ones.
    static void CreateRatingProcess();
    static void CreateLevelUpgradeProcess(int newLevel);
    static void CreateRewardSongTrialProcess(const std::string& songId, GameMode gameMode, const GameStats& gameStats);
    static void CreateTrialRewardProcess(const std::string& songTrialId, int trialIndex);
    static void CreateTouchSencitivityProcess();

    /// Reads the payload into `into`; false when it is not the JSON of that type.
    template <class Payload>
    bool TryReadData(Payload& into) const;

    static constexpr auto Fields() {
        return Engine::Fields(Engine::Field("order", &ProcessingDataInHome::order),
                              Engine::Field("processId", &ProcessingDataInHome::processId),
                              Engine::Field("timeID", &ProcessingDataInHome::timeID),
                              Engine::Field("data", &ProcessingDataInHome::data));
    }

private:
    static bool ReadPayload(std::string_view text, LevelUpgradeProcess& into);
    static bool ReadPayload(std::string_view text, TrialRewardProcess& into);
    static bool ReadPayload(std::string_view text, RewardSongTrialProcess& into);
};

template <class Payload>
bool ProcessingDataInHome::TryReadData(Payload& into) const {
    return ReadPayload(data, into);
}

}  // namespace Cadenzo

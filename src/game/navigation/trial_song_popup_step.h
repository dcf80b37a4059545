#pragma once

#include "game/gameplay/game_mode.h"
#include "game/gameplay/game_stats.h"

#include <functional>

namespace Cadenzo {

class SongConfig;

/// The data of the trial-song popup ("UITrialSongPopup"): the offer of a trial song, or the reward after one was
/// played.
struct TrialSongPopupStep {
    enum class Kind { Trial, Reward };
    Kind kind = Kind::Trial;
    const SongConfig* song = nullptr;
    /// The offer's tier, 0 to 2 (Trial).
    int trialIndex = 0;
    /// The run that earns the reward (Reward).
    GameStats gameStats;
    /// Runs once the reward has been handled (Reward); may be empty.
    std::function<void()> onRewardHandled;

    static TrialSongPopupStep CreateTrialStep(const SongConfig& song, int trialIndex) {
        return {Kind::Trial, &song, trialIndex, {}, {}};
    }
    static TrialSongPopupStep CreateTrialRewardStep(const SongConfig& song, const GameStats& stats,
                                                    std::function<void()> onRewardHandled) {
        return {Kind::Reward, &song, 0, stats, std::move(onRewardHandled)};
    }
};

}  // namespace Cadenzo

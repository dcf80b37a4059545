#pragma once

#include <functional>
#include <memory>

namespace Cadenzo {

class GameStats;
class SongConfig;

/// The data of the trial-song popup: the offer of a locked song to play once for free, or, after that play, the
/// reward of unlocking it together with the play's result.
struct TrialPopupData {
    /// A catalogue row; rows live as long as the catalogue.
    const SongConfig* songConfig = nullptr;
    bool isTrialRewardStep = false;
    /// The offer's tier of the trial-reward table.
    int trialIndex = 0;
    /// The trial play's result (reward step).
    std::shared_ptr<const GameStats> gameStats;
    /// Run once the reward step has unlocked the song.
    std::function<void()> onDoneReward;

    static TrialPopupData CreateTrialStep(const SongConfig& song, int trialIndex) {
        return {&song, false, trialIndex, nullptr, nullptr};
    }
    static TrialPopupData CreateTrialRewardStep(const SongConfig& song, std::shared_ptr<const GameStats> gameStats,
                                                std::function<void()> onDoneReward) {
        return {&song, true, 0, std::move(gameStats), std::move(onDoneReward)};
    }

    /// Starts the song in single mode under the trial rule; the song session flow plugs it in.
    using TrialStarter = std::function<void(const SongConfig&)>;
    static TrialStarter& Starter() {
        static TrialStarter starter;
        return starter;
    }
};

}  // namespace Cadenzo

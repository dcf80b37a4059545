/*
 * Declares a single object that serves two interfaces, so one instance can supply both a run's
 * saved state and the touch sensitivities. Its methods keep no copy of the player's progress; the
 * one data member only backs a returned reference.
 */
#pragma once

#include "game/flow/run_services.h"
#include "game/gameplay/game_mode_config.h"

namespace Cadenzo {

/// The player's saved state as a run sees it: the profile and settings of the player data, and the trial rules
/// of the progression.
class ProfileRun final : public IRunProfile, public ITouchSensitivitySource {
public:
    float TouchNormalSencitive() const override;
    float TouchDuetSencitive() const override;
    EquippedLook Equipped() const override;
    // The reference points into this object and its text changes with the next call.
    const std::string& LastSongIdPlayed() const override;
    void SetLastSongIdPlayed(const std::string& songId) override;
    void IncrementTotalSongStarted(const std::string& songId, GameMode mode) override;
    int TotalSongStarted() const override;
    bool IsSongPlayedYet(const std::string& songId, GameMode mode) const override;
    // The given value holds until the next call.
    void SetCanUpdateData(bool canUpdate) override;
    void AddGold(int value) override;
    bool IsZigZagHintShowed() const override;
    bool IsSwipeHintShowed() const override;
    // True marks a hint as shown; false leaves its flag alone and never clears it.
    void SetHintsShowed(bool zigZag, bool swipe) override;
    bool IsTouchSensitivity2Completed() const override;
    void SetIsTouchSensitivity2Completed(bool value) override;
    bool IsFirstTimeRating() const override;
    bool IsRated() const override;
    int RatingCheckCount() const override;
    void IncrementRatingCheckCount() override;
    void ResetRatingCheckCount() override;
    bool IsShowTouchSensitivityScene() const override;
    void SetIsShowTouchSensitivityScene(bool value) override;
    void CreateRatingProcess() override;
    void CreateTouchSencitivityProcess() override;
    void CreateRewardSongTrialProcess(const std::string& songId, GameMode mode, const GameStats& stats) override;
    // True only when a reward was actually queued for home.
    bool TryQueueTrialReward(int score, const IPlayableSong& song) override;
    // Empty when the player has no entry for the song.
    std::optional<SongStatsData> GetSongRecord(const std::string& songId, GameMode mode) const override;
    SongStatsData UpdateSongProgress(const std::string& songId, const GameStats& stats, GameMode mode) override;

    WalletGroup Wallet() const override;
    CountGroup Counts() const override;

private:
    /// The level of a star count, from the level table.
    static int UserLevel(int stars);
    // Mutable because the const getter refreshes it on each call.
    mutable std::string _lastSong;
};

}  // namespace Cadenzo

#pragma once

#include "engine/core/task.h"
#include "game/ads/ad_context.h"
#include "game/analytics/event_groups.h"
#include "game/flow/game_result_context.h"
#include "game/flow/song_session_context.h"
#include "game/gameplay/game_mode.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Cadenzo {

/// What the song session flow and the in-song modules need of the player's saved state. The player-data layer
/// is plugged in behind it by the app; with none plugged in a run still plays and writes nothing.
class IRunProfile {
public:
    virtual ~IRunProfile() = default;
    virtual EquippedLook Equipped() const = 0;
    virtual const std::string& LastSongIdPlayed() const = 0;
    virtual void SetLastSongIdPlayed(const std::string& songId) = 0;
    virtual void IncrementTotalSongStarted(const std::string& songId, GameMode mode) = 0;
    virtual int TotalSongStarted() const = 0;
    virtual bool IsSongPlayedYet(const std::string& songId, GameMode mode) const = 0;
    /// Whether the cloud uploader may push the profile now.
    virtual void SetCanUpdateData(bool canUpdate) = 0;
    /// Coins; a negative value takes them.
    virtual void AddGold(int value) = 0;
    virtual bool IsZigZagHintShowed() const = 0;
    virtual bool IsSwipeHintShowed() const = 0;
    /// Set the flags and save once.
    virtual void SetHintsShowed(bool zigZag, bool swipe) = 0;
    virtual bool IsTouchSensitivity2Completed() const = 0;
    virtual void SetIsTouchSensitivity2Completed(bool value) = 0;
    /// The player's level, stars, coins and skip-it items now, and the songs started (all, distinct).
    virtual WalletGroup Wallet() const = 0;
    virtual CountGroup Counts() const = 0;

    // End of a run.
    virtual bool IsFirstTimeRating() const = 0;
    virtual bool IsRated() const = 0;
    virtual int RatingCheckCount() const = 0;
    virtual void IncrementRatingCheckCount() = 0;
    virtual void ResetRatingCheckCount() = 0;
    virtual bool IsShowTouchSensitivityScene() const = 0;
    virtual void SetIsShowTouchSensitivityScene(bool value) = 0;
    /// Home actions, performed when home is shown again: "rating", "touch_sencitivity", "trial_reward",
    /// "reward_song_trial".
    virtual void CreateRatingProcess() = 0;
    virtual void CreateTouchSencitivityProcess() = 0;
    virtual void CreateRewardSongTrialProcess(const std::string& songId, GameMode mode, const GameStats& stats) = 0;
    /// A trial reward earned by this score on this song: queues "trial_reward" and answers true.
    virtual bool TryQueueTrialReward(int score, const IPlayableSong& song) = 0;
    /// The stored record of the song in that mode, when the song has one.
    virtual std::optional<SongStatsData> GetSongRecord(const std::string& songId, GameMode mode) const = 0;
    /// Stores the better stars, medals and best score, adds the gained stars, saves; the stored record after.
    virtual SongStatsData UpdateSongProgress(const std::string& songId, const GameStats& stats, GameMode mode) = 0;

    static IRunProfile* Current() { return _current; }
    static void SetCurrent(IRunProfile* profile) { _current = profile; }

private:
    static inline IRunProfile* _current = nullptr;
};

/// The ad layer as the result road sees it. With none plugged in there is no interstitial.
class IResultRoadAds {
public:
    virtual ~IResultRoadAds() = default;
    virtual bool CanShowISAd() = 0;
    /// Completes once the interstitial was asked for, possibly after an ad-break countdown.
    virtual Engine::Task<> ShowInterstitialAdWithBreakAd(AdContext context) = 0;
    /// The tune-box offer after an interstitial: pushes its popup and returns true (the popup calls `onClosed`),
    /// or returns false when none is due.
    virtual bool TryShowTuneBox(std::function<void()> onClosed) = 0;

    static IResultRoadAds* Current() { return _current; }
    static void SetCurrent(IResultRoadAds* ads) { _current = ads; }

private:
    static inline IResultRoadAds* _current = nullptr;
};

}  // namespace Cadenzo

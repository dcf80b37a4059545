// The daily reward, today's free song, the tune box, the rate-us prompt and the skip-it offers of this launch.

#include "engine/core/log.h"
#include "game/player/user_data_profile.h"
#include "kit/time/timer.h"
#include "kit/time/timer_extension.h"

namespace Cadenzo {

using GameKit::Timer;
using GameKit::TimerExtension;

namespace {

/// Local calendar days between now and the epoch, in either direction (a clock set back counts too).
bool IsNewLocalDay(std::int64_t epoch) {
    return TimerExtension::DayDiff(Timer::CurrentLocalTime(), TimerExtension::FromEpochToLocalDateTime(epoch)) != 0;
}

std::int64_t NowEpoch() { return TimerExtension::ToEpoch(Timer::CurrentUtcTime()); }

}  // namespace

Engine::Task<> UserDataProfile::CheckDailyRewardResetNextDay() {
    // One pass a local day: reset on the first check of a new day, then check again (which finds the same day) and
    // wait for the next midnight. The wait counts frame time, so time in which the game is suspended delays it; the
    // check at wake-up catches up.
    bool justReset = false;
    while (true) {
        const int dayDiff = TimerExtension::DayDiff(
            Timer::CurrentLocalTime(), TimerExtension::FromEpochToLocalDateTime(_dailyRewardData.lastClaimEpoch));
        Engine::Log::Info("UpdateNextDailyReward dayDiff {}", dayDiff);
        // A check right after a reset that still finds a new day (a clock at odds with itself) waits all the same.
        if (dayDiff != 0 && !justReset) {
            UpdateNextDailyReward(NowEpoch());
            OnDailyRewardResetNextDay(_dailyRewardData);
            justReset = true;
            continue;
        }
        justReset = false;
        co_await Engine::DelayRealtime(
            TimerExtension::GetTimeToNextLocalMidnight(Timer::CurrentUtcTime()).TotalSeconds());
    }
}

void UserDataProfile::UpdateNextDailyReward(std::int64_t epoch) {
    Engine::Log::Info("UpdateNextDailyReward {}", epoch);
    _dailyRewardData.dailyRewardIndex = 0;
    _dailyRewardData.lastClaimEpoch = epoch;
    Save();
}

void UserDataProfile::IncrementDailyRewardIndex(std::optional<std::int64_t> epoch) {
    if (epoch) _dailyRewardData.lastClaimEpoch = *epoch;
    ++_dailyRewardData.dailyRewardIndex;
}

void UserDataProfile::UpdateDailyFreeSong(const std::string& songId) {
    _dailyFreeSongData.songId = songId;
    _dailyFreeSongData.lastClaimEpoch = NowEpoch();
    OnDailyFreeSongDataChanged(_dailyFreeSongData);
    Engine::Log::Info("UpdateDailyFreeSong {}", songId);
    Save();
}

bool UserDataProfile::IsDailyFreeSong(std::string_view songId, GameMode mode) const {
    if (mode == GameMode::Duet) return false;
    return _dailyFreeSongData.songId && *_dailyFreeSongData.songId == songId;
}

void UserDataProfile::CheckTuneBoxAdData() {
    if (!IsNewLocalDay(_tuneBoxAdData.epochTime)) return;
    _tuneBoxAdData.totalAdByDay = 0;
    _tuneBoxAdData.rewardClaimedInDay = 0;
    _tuneBoxAdData.epochTime = NowEpoch();
}

void UserDataProfile::IncrementTuneBoxAdData() {
    if (IsNewLocalDay(_tuneBoxAdData.epochTime)) {
        _tuneBoxAdData.totalAdByDay = 1;
        _tuneBoxAdData.rewardClaimedInDay = 0;
        _tuneBoxAdData.epochTime = NowEpoch();
    } else {
        ++_tuneBoxAdData.totalAdByDay;
    }
    Save();
}

void UserDataProfile::IncrementTuneBoxAdRewardClaimed() {
    ++_tuneBoxAdData.rewardClaimedInDay;
    Save();
}

void UserDataProfile::IncrementRatingCheckCount() {
    ++_ratingData.ratingCheckCount;
    Save();
}

void UserDataProfile::ResetRatingCheckCount() {
    _ratingData.ratingCheckCount = 0;
    Save();
}

void UserDataProfile::SetRatingFirstTimeRating(bool value) {
    if (_ratingData.isFirstTimeRating == value) return;
    _ratingData.isFirstTimeRating = value;
    _ratingData.ratingCheckCount = 0;
    Save();
}

void UserDataProfile::SetRated(bool value) {
    if (_ratingData.isRated == value) return;
    _ratingData.isRated = value;
    // Song ends counted before the player rated would still bring the prompt back once at the repeat count.
    if (value) _ratingData.ratingCheckCount = 0;
    Save();
}

int UserDataProfile::GetSkipitDataInCurrentSession() const {
    return _skipitData.lastSessionSkipitShow == _sessionPlayCount ? _skipitData.sessionSkipitCount : 0;
}

void UserDataProfile::IncrementSessionSkipitCount() {
    if (_skipitData.lastSessionSkipitShow == _sessionPlayCount)
        ++_skipitData.sessionSkipitCount;
    else
        _skipitData.sessionSkipitCount = 1;
    _skipitData.lastSessionSkipitShow = _sessionPlayCount;
    Save();
}

}  // namespace Cadenzo

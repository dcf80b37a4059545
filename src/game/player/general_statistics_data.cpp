/*
 * Builds and updates the names and numbers of the public profile, working on the object's own
 * fields and on the profile passed in with each call. Initialize fills blank texts and, until the
 * collected flag is set, makes the five windows and derives the totals through
 * ReCalculateDataFromPlayedSong. Later runs come in through UpdateStatsData, which feeds the day
 * and week windows and leaves the lifetime window to the rebuild. The catalogue decides which
 * songs count: in both paths an unknown song adds nothing.
 */
#include "game/player/general_statistics_data.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/string_util.h"
#include "game/gameplay/game_stats.h"
#include "game/player/song_catalogue_lookup.h"
#include "game/player/song_inventory_data.h"
#include "game/player/user_data_profile.h"
#include "kit/time/timer.h"
#include "kit/time/timer_extension.h"

#include <fmt/format.h>
#include <algorithm>
#include <array>
#include <cmath>

namespace Cadenzo {

namespace {

// Empty text counts as blank too, since all_of holds for an empty range. The unsigned char
// parameter matters: isspace is undefined for negative values, which the bytes of non-ASCII names
// can be.
bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

/// Running sums of best scores by difficulty (normal 0, hard 1, extreme 2).
struct DifficultyCount {
    // 64 bits wide, so that many int scores can be added without overflow.
    std::array<std::int64_t, 3> sum{};
    std::array<int, 3> count{};
    int total = 0;

    void Add(int difficulty, int score) {
        // Also keeps the array index in range; a tutorial chart (20) is dropped here and enters
        // neither the averages nor the total.
        if (difficulty < 0 || difficulty > 2) return;
        sum[difficulty] += score;
        // An unplayed mode has score 0 and must not pull the average down, so only scores from 1
        // up are counted.
        if (score >= 1) {
            ++count[difficulty];
            ++total;
        }
    }
    int Average(int difficulty) const {
        if (count[difficulty] == 0) return 0;
        // Rounds up: scores 100 and 101 give 201 / 2 = 100.5, so 101. The zero check above avoids
        // a division by zero.
        return int(std::ceil(float(sum[difficulty]) / float(count[difficulty])));
    }
};

}  // namespace

std::string GeneralStatisticsData::UserNameCombined() const {
    return fmt::format("{0}#{1}", _userName, _userUniqueIndex);
}

// Returns the optional itself, so callers can create or replace the window in place. Any value
// outside the four day and week types lands on the lifetime window.
std::optional<StatsCollectedData>& GeneralStatisticsData::Window(TimeType type) {
    switch (type) {
        case TimeType::DailyUtc:
            return _statsDailyUtc;
        case TimeType::WeeklyUtc:
            return _statsWeeklyUtc;
        case TimeType::DailyLocalTime:
            return _statsDailyLocalTime;
        case TimeType::WeeklyLocalTime:
            return _statsWeeklyLocalTime;
        default:
            return _statsLifeTime;
    }
}

StatsCollectedData* GeneralStatisticsData::GetStatsCollectedData(TimeType type) {
    // Lists the valid types before asking Window, whose default case would otherwise hand out the
    // lifetime window for an unknown value.
    switch (type) {
        case TimeType::DailyUtc:
        case TimeType::WeeklyUtc:
        case TimeType::DailyLocalTime:
        case TimeType::WeeklyLocalTime:
        case TimeType::Lifetime: {
            auto& window = Window(type);
            // Points into this object, so it must not outlive it; a rebuild replaces the lifetime
            // contents behind the pointer.
            return window ? &*window : nullptr;
        }
    }
    return nullptr;
}

const StatsCollectedData* GeneralStatisticsData::GetStatsCollectedData(TimeType type) const {
    // Casting const away is harmless because the other overload only reads.
    return const_cast<GeneralStatisticsData*>(this)->GetStatsCollectedData(type);
}

void GeneralStatisticsData::Initialize(UserDataProfile& userData, const ISongCatalogueLookup* songDataConfig,
                                       const std::string& userId, const LocationData& location) {
    _userId = userId;
    SetLocationData(userData, location);
    if (IsBlank(_userName)) _userName = std::string(USER_NAME_PREFIX);
    if (IsBlank(_bannerId)) _bannerId = fmt::format("Banner_{0}", Engine::Random::Shared().Range(1, 5));
    // The flag is set as the last step of the block, so a collection cut short by an exception is
    // done again at the next call.
    if (!_isCollectedData) {
        for (TimeType type : {TimeType::Lifetime, TimeType::DailyUtc, TimeType::WeeklyUtc, TimeType::DailyLocalTime,
                              TimeType::WeeklyLocalTime})
            Window(type) = StatsCollectedData(type);
        // A join date already present is kept, even when the statistics are collected anew.
        if (_joinDate == 0) _joinDate = GameKit::TimerExtension::ToEpoch(GameKit::Timer::CurrentUtcTime());
        ReCalculateDataFromPlayedSong(userData, songDataConfig);
        _recentlySongIds.clear();
        for (const auto& song : userData.SongDatas()) {
            if (_recentlySongIds.size() >= MAX_RECENTLY_SONG_IDS) break;
            _recentlySongIds.push_back(song.songId);
        }
        // Comes after the fill, so that the last played song ends up in the newest place.
        if (!userData.LastSongIdPlayed().empty()) AddRecentlySongId(userData, std::string(userData.LastSongIdPlayed()));
        userData.SetDirty(true);
        _isCollectedData = true;
    }
    _isInitialized = true;
}

void GeneralStatisticsData::ReCalculateDataFromPlayedSong(UserDataProfile& userData,
                                                          const ISongCatalogueLookup* songDataConfig) {
    Engine::Log::Info("GeneralStatisticsData : ReCalculateDataFromPlayedSong");
    _statsLifeTime = StatsCollectedData(TimeType::Lifetime);
    // Must be reset before the loop, because TryAddScorePerfectCount only increments; otherwise
    // each rebuild would count the same songs again.
    _scorePerfectCount = 0;
    DifficultyCount byDifficulty;
    for (const auto& song : userData.SongDatas()) {
        // Single mode serves as the test for a known song. With a null catalogue the loop adds
        // nothing, and the averages, perfect count and unlock count end at 0.
        if (!songDataConfig || !songDataConfig->GetDifficultyByMode(song.songId, GameMode::Single)) continue;
        for (GameMode mode : {GameMode::Single, GameMode::Duet}) {
            const int difficulty = songDataConfig->GetDifficultyByMode(song.songId, mode).value_or(0);
            byDifficulty.Add(difficulty, song.GetMaxScoreByMode(mode));
        }
        _statsLifeTime->CheckAddBySongUserAndSkipCheckBestScore(song);
        TryAddScorePerfectCount(userData, *songDataConfig, song.songId, &song.songStatsNormalMode, GameMode::Single);
        TryAddScorePerfectCount(userData, *songDataConfig, song.songId, &song.songStatsDuetMode, GameMode::Duet);
    }
    _avgNormalScore = byDifficulty.Average(0);
    _avgHardScore = byDifficulty.Average(1);
    _avgExtremeScore = byDifficulty.Average(2);
    // Counts song and mode pairs, not songs: one scored in both Single and Duet, each with
    // difficulty 0 to 2, adds 2.
    _totalSongUnlock = byDifficulty.total;
    _totalStar = userData.TotalStar();
    userData.SetDirty(true);
}

// Keeps no record of the pairs already counted, so a second call for the same pair counts it
// twice.
bool GeneralStatisticsData::TryAddScorePerfectCount(UserDataProfile& userData,
                                                    const ISongCatalogueLookup& songDataConfig,
                                                    const std::string& songId, const SongStatsData* songStats,
                                                    GameMode gameMode) {
    if (!songStats || songStats->maxScore <= 0) return false;
    const auto difficulty = songDataConfig.GetDifficultyByMode(songId, gameMode);
    if (!difficulty) return false;
    // A tutorial chart is measured against the normal profile.
    constexpr int tutorial = 20, normal = 0;
    const auto maxScore = songDataConfig.GetMaxScore(*difficulty == tutorial ? normal : *difficulty);
    // Reaching the maximum is enough: with a maximum of 1000, a best of 999 fails and 1000 counts.
    if (!maxScore || songStats->maxScore < *maxScore) return false;
    ++_scorePerfectCount;
    userData.SetDirty(true);
    return true;
}

void GeneralStatisticsData::UpdateStatsData(const std::string& songId, GameMode gameMode, UserDataProfile& userData,
                                            const GameStats& gameStats, const ISongCatalogueLookup* songDataConfig) {
    // Stands before every change, so a rejected run leaves the best score alone as well.
    if (!songDataConfig || !songDataConfig->GetDifficultyByMode(songId, gameMode)) return;
    // Each window is made on its first run.
    const auto window = [this](TimeType type) -> StatsCollectedData& {
        // Has to be a reference: a copy would lose the newly made window when the lambda returns.
        std::optional<StatsCollectedData>& stats = Window(type);
        if (!stats) stats = StatsCollectedData(type);
        return *stats;
    };
    _bestScore = std::max(_bestScore, gameStats.ScoreInt());

    const SongStatsData run = SongInventoryData::GameStatsToSongStats(gameStats);
    const auto v = SongInventoryData::GetSongStatistics(&run);
    // Each clock is read once, so the daily and weekly windows of a pair are given the same
    // moment.
    const Engine::DateTime localNow = GameKit::Timer::CurrentLocalTime();
    const Engine::DateTime utcNow = GameKit::Timer::CurrentUtcTime();
    // The two closing flags tell the four calls apart: the first is true for UTC, the second for
    // daily. They must agree with the window type and with the clock passed.
    window(TimeType::DailyUtc)
        .TryAddOrSetData(songId, gameMode, v.score, v.diamond, v.platinum, v.gold, utcNow, true, true);
    window(TimeType::WeeklyUtc)
        .TryAddOrSetData(songId, gameMode, v.score, v.diamond, v.platinum, v.gold, utcNow, true, false);
    window(TimeType::DailyLocalTime)
        .TryAddOrSetData(songId, gameMode, v.score, v.diamond, v.platinum, v.gold, localNow, false, true);
    window(TimeType::WeeklyLocalTime)
        .TryAddOrSetData(songId, gameMode, v.score, v.diamond, v.platinum, v.gold, localNow, false, false);
    userData.SetDirty(true);
}

void GeneralStatisticsData::AddRecentlySongId(UserDataProfile& userData, const std::string& songId) {
    // Replaying the newest song changes nothing, so the profile is not marked dirty.
    if (!_recentlySongIds.empty() && _recentlySongIds.back() == songId) return;
    if (_recentlySongIds.size() > MAX_RECENTLY_SONG_IDS - 1) _recentlySongIds.erase(_recentlySongIds.begin());
    // Removing the earlier entry before appending moves a song to the end without a duplicate: A,
    // B, C with A played again becomes B, C, A.
    std::erase(_recentlySongIds, songId);
    _recentlySongIds.push_back(songId);
    userData.SetDirty(true);
}

// Each text is judged on its own, so a stored country stays while a blank city is filled from the
// new result. The country code is stored in lower case, \"US\" as \"us\".
void GeneralStatisticsData::SetLocationData(UserDataProfile& userData, const LocationData& location) {
    bool changed = false;
    if (IsBlank(_countryCode)) {
        _countryCode = Engine::ToLowerAscii(location.countryCode);
        changed = true;
    }
    if (IsBlank(_countryName)) {
        _countryName = location.countryName;
        changed = true;
    }
    if (IsBlank(_city)) {
        _city = location.city;
        changed = true;
    }
    if (changed) userData.SetDirty(true);
}

void GeneralStatisticsData::SetAvatarId(UserDataProfile& userData, const std::string& avatarId) {
    // An unchanged avatar does not mark the profile dirty; the setters below mark it on every
    // call.
    if (_avatarId == avatarId) return;
    _avatarId = avatarId;
    userData.SetDirty(true);
}

// Sets both halves of UserNameCombined together, so no call in between sees the new name with the
// old index.
void GeneralStatisticsData::SetUserNameAndUniqueIndex(UserDataProfile& userData, const std::string& userName,
                                                      int userUniqueIndex) {
    _userName = userName;
    _userUniqueIndex = userUniqueIndex;
    userData.SetDirty(true);
}

void GeneralStatisticsData::SetUserUniqueIndex(UserDataProfile& userData, int userUniqueIndex) {
    _userUniqueIndex = userUniqueIndex;
    userData.SetDirty(true);
}

void GeneralStatisticsData::SetTotalStar(UserDataProfile& userData, int totalStar) {
    _totalStar = totalStar;
    userData.SetDirty(true);
}

}  // namespace Cadenzo

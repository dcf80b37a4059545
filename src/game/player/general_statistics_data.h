#pragma once

#include "engine/core/fields.h"
#include "engine/core/json.h"
#include "game/gameplay/game_mode.h"
#include "game/player/stats_collected_data.h"
#include "game/player/time_type.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Cadenzo {

class GameStats;
class ISongCatalogueLookup;
class UserDataProfile;
struct SongStatsData;

/// Where the geo-IP service places the player; empty texts until a result has arrived.
struct LocationData final {
    std::string countryCode;
    std::string countryName;
    std::string city;
};

/// The part of the profile other players see: name, avatar, location, lifetime totals, averages by difficulty,
/// recent songs and the five score windows of the leaderboards. Every change that others can see marks the profile
/// dirty; nothing here saves.
class GeneralStatisticsData final {
public:
    using StatsCollectedData = Cadenzo::StatsCollectedData;
    using BestScoreCache = Cadenzo::BestScoreCache;
    using BestScoreByType = Cadenzo::BestScoreByType;

    static constexpr std::string_view USER_NAME_PREFIX = "User";
    static constexpr std::size_t MAX_RECENTLY_SONG_IDS = 10;

    bool IsInitialized() const { return _isInitialized; }
    bool IsCollectedData() const { return _isCollectedData; }
    const std::string& UserId() const { return _userId; }
    const std::string& UserName() const { return _userName; }
    int UserUniqueIndex() const { return _userUniqueIndex; }
    std::int64_t JoinDate() const { return _joinDate; }
    const std::string& AvatarId() const { return _avatarId; }
    const std::string& BannerId() const { return _bannerId; }
    const std::string& CountryCode() const { return _countryCode; }
    const std::string& CountryName() const { return _countryName; }
    const std::string& City() const { return _city; }
    int TotalSongUnlock() const { return _totalSongUnlock; }
    int TotalStar() const { return _totalStar; }
    int BestScore() const { return _bestScore; }
    int ScorePerfectCount() const { return _scorePerfectCount; }
    int AvgExtremeScore() const { return _avgExtremeScore; }
    int AvgHardScore() const { return _avgHardScore; }
    int AvgNormalScore() const { return _avgNormalScore; }
    /// Oldest first, newest last, no duplicates, at most MAX_RECENTLY_SONG_IDS.
    const std::vector<std::string>& RecentlySongIds() const { return _recentlySongIds; }
    /// "{name}#{index}".
    std::string UserNameCombined() const;

    /// The window of that type; null when it was never made, and for any other value.
    StatsCollectedData* GetStatsCollectedData(TimeType type);
    const StatsCollectedData* GetStatsCollectedData(TimeType type) const;

    /// The preparation at each sign-in; collects from the song records the first time only.
    void Initialize(UserDataProfile& userData, const ISongCatalogueLookup* songDataConfig, const std::string& userId,
                    const LocationData& location);
    /// Rebuilds the lifetime window, the averages, the perfect count and the unlock count from the song records.
    void ReCalculateDataFromPlayedSong(UserDataProfile& userData, const ISongCatalogueLookup* songDataConfig);
    /// Records a finished run in the day and week windows and the best score; a song unknown to the catalogue
    /// changes nothing.
    void UpdateStatsData(const std::string& songId, GameMode gameMode, UserDataProfile& userData,
                         const GameStats& gameStats, const ISongCatalogueLookup* songDataConfig);
    void AddRecentlySongId(UserDataProfile& userData, const std::string& songId);
    /// Fills the blank location texts; non-blank ones are never replaced.
    void SetLocationData(UserDataProfile& userData, const LocationData& location);
    void SetAvatarId(UserDataProfile& userData, const std::string& avatarId);
    void SetUserNameAndUniqueIndex(UserDataProfile& userData, const std::string& userName, int userUniqueIndex);
    void SetUserUniqueIndex(UserDataProfile& userData, int userUniqueIndex);
    void SetTotalStar(UserDataProfile& userData, int totalStar);
    /// Counts a (song, mode) pair whose best reaches the maximum score of its difficulty.
    bool TryAddScorePerfectCount(UserDataProfile& userData, const ISongCatalogueLookup& songDataConfig,
                                 const std::string& songId, const SongStatsData* songStats, GameMode gameMode);

    void WriteReadOnlyMembers(Engine::Json& object) const { object.Set("UserNameCombined", UserNameCombined()); }

    static constexpr auto Fields() {
        using G = GeneralStatisticsData;
        return Engine::Fields(
            Engine::Field("IsInitialized", &G::_isInitialized), Engine::Field("isCollectedData", &G::_isCollectedData),
            Engine::Field("userId", &G::_userId), Engine::Field("userName", &G::_userName),
            Engine::Field("userUniqueIndex", &G::_userUniqueIndex), Engine::Field("joinDate", &G::_joinDate),
            Engine::Field("avatarId", &G::_avatarId), Engine::Field("bannerId", &G::_bannerId),
            Engine::Field("countryCode", &G::_countryCode), Engine::Field("countryName", &G::_countryName),
            Engine::Field("city", &G::_city), Engine::Field("totalSongUnlock", &G::_totalSongUnlock),
            Engine::Field("totalStar", &G::_totalStar), Engine::Field("bestScore", &G::_bestScore),
            Engine::Field("scorePerfectCount", &G::_scorePerfectCount),
            Engine::Field("avgExtremeScore", &G::_avgExtremeScore), Engine::Field("avgHardScore", &G::_avgHardScore),
            Engine::Field("avgNormalScore", &G::_avgNormalScore),
            Engine::Field("recentlySongIds", &G::_recentlySongIds), Engine::Field("statsLifeTime", &G::_statsLifeTime),
            Engine::Field("statsDailyUtc", &G::_statsDailyUtc), Engine::Field("statsWeeklyUtc", &G::_statsWeeklyUtc),
            Engine::Field("statsDailyLocalTime", &G::_statsDailyLocalTime),
            Engine::Field("statsWeeklyLocalTime", &G::_statsWeeklyLocalTime));
    }

private:
    std::optional<StatsCollectedData>& Window(TimeType type);

    bool _isInitialized = false;
    bool _isCollectedData = false;
    std::string _userId;
    std::string _userName;
    int _userUniqueIndex = 0;
    std::int64_t _joinDate = 0;
    std::string _avatarId;
    std::string _bannerId;
    std::string _countryCode;
    std::string _countryName;
    std::string _city;
    int _totalSongUnlock = 0;
    int _totalStar = 0;
    int _bestScore = 0;
    int _scorePerfectCount = 0;
    int _avgExtremeScore = 0;
    int _avgHardScore = 0;
    int _avgNormalScore = 0;
    std::vector<std::string> _recentlySongIds;
    std::optional<StatsCollectedData> _statsLifeTime;
    std::optional<StatsCollectedData> _statsDailyUtc;
    std::optional<StatsCollectedData> _statsWeeklyUtc;
    std::optional<StatsCollectedData> _statsDailyLocalTime;
    std::optional<StatsCollectedData> _statsWeeklyLocalTime;
};

}  // namespace Cadenzo

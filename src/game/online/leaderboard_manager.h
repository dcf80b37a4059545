#pragma once

#include "engine/core/life.h"
#include "engine/core/task.h"
#include "game/online/cloud_connection.h"
#include "game/player/general_statistics_data.h"
#include "game/player/time_type.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace Cadenzo {

class UserDataProfile;

/// The six boards the leaderboard screen shows.
enum class LeaderboardKind { LifeTime, LifeTimeCountry, DailyUtc, WeeklyUtc, DailyLocalTime, WeeklyLocalTime };
inline constexpr int LEADERBOARD_KIND_COUNT = 6;

/// One board's rows, best first. Rows are shared with whoever holds them; the player's own row is a copy of the
/// profile's statistics taken when it was put in, and whoever puts it in again refreshes it.
using LeaderboardRows = std::vector<std::shared_ptr<const GeneralStatisticsData>>;
using Leaderboard = std::shared_ptr<LeaderboardRows>;

/// Serves the six boards and the number of players. A board is one query over the profile documents (at most
/// MAX_LEADERBOARD_COUNT rows), kept for INTERVAL_CHECK_RESET_LEADERBOARD seconds and, for the boards of a day or
/// week, until the calendar day changes. Requests that come while a board loads share that load; a failed load
/// fails every one of them and caches nothing.
class LeaderboardManager final : public Engine::Lifetime {
public:
    static constexpr int MAX_LEADERBOARD_COUNT = 200;
    static constexpr std::int64_t INTERVAL_CHECK_RESET_LEADERBOARD = 300;
    /// The number of players when the store holds none.
    static constexpr int DEFAULT_TOTAL_USER = 500000;

    LeaderboardManager(std::shared_ptr<CloudConnection> connection, UserDataProfile& profile);

    static LeaderboardManager* Instance();
    static void SetInstance(LeaderboardManager* manager);

    /// The board, from the cache or freshly loaded. Fails with Sdk::StoreError.
    Engine::Task<Leaderboard> GetLeaderboard(LeaderboardKind kind);
    Engine::Task<Leaderboard> GetLifeTimeLeaderboard() { return GetLeaderboard(LeaderboardKind::LifeTime); }
    Engine::Task<Leaderboard> GetLifeTimeLeaderboardCountry() {
        return GetLeaderboard(LeaderboardKind::LifeTimeCountry);
    }
    Engine::Task<Leaderboard> GetDailyUtcLeaderboard() { return GetLeaderboard(LeaderboardKind::DailyUtc); }
    Engine::Task<Leaderboard> GetWeeklyUtcLeaderboard() { return GetLeaderboard(LeaderboardKind::WeeklyUtc); }
    Engine::Task<Leaderboard> GetDailyLocalTimeLeaderboard() { return GetLeaderboard(LeaderboardKind::DailyLocalTime); }
    Engine::Task<Leaderboard> GetWeeklyLocalTimeLeaderboard() {
        return GetLeaderboard(LeaderboardKind::WeeklyLocalTime);
    }
    /// The cached board, or null.
    Leaderboard Cached(LeaderboardKind kind) const { return _boards[std::size_t(kind)].rows; }

    /// The number of players kept in "GlobalData"/"main"; DEFAULT_TOTAL_USER while there is none.
    Engine::Task<int> GetTotalUser();

    /// Puts a copy of the player's current row into a board: in place of the player's cloud row (then sorted again), or
    /// before the first row that does not score higher. A player without a window for the period is not added.
    void CheckMeOrReplace(LeaderboardRows& leaderboard, TimeType timeType) const;

    static TimeType PeriodOf(LeaderboardKind kind);
    static std::string_view OrderFieldOf(LeaderboardKind kind);

private:
    struct Board {
        Leaderboard rows;
        std::int64_t lastLoadEpoch = 0;
        std::optional<Engine::Task<Leaderboard>> loading;
    };
    Engine::Task<Leaderboard> Load(LeaderboardKind kind);
    static Engine::Task<Leaderboard> Query(std::shared_ptr<CloudConnection> connection, Sdk::DocumentQuery query,
                                           TimeType timeType);

    std::shared_ptr<CloudConnection> _connection;
    UserDataProfile& _profile;
    std::array<Board, LEADERBOARD_KIND_COUNT> _boards;
    int _totalUser = 0;
};

}  // namespace Cadenzo

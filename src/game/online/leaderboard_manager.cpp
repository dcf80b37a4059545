/*
 * Loads the leaderboards as queries over the profile documents and caches them by kind.
 * GetLeaderboard drops rows that are too old, then answers from the cache, joins a load under way
 * or starts Load. Load builds the query from the board's entry in Specs, Query turns the documents
 * into rows, and CheckMeOrReplace puts in the player's live statistics. Callers and cache share
 * one list, so a change made by one holder is seen by the others. The profile is held by reference
 * and must outlive the manager.
 */
#include "game/online/leaderboard_manager.h"

#include "engine/core/json_mapping.h"
#include "engine/core/log.h"
#include "game/player/user_data_profile.h"
#include "kit/time/timer.h"
#include "kit/time/timer_extension.h"

#include <algorithm>

namespace Cadenzo {

namespace {

using GameKit::TimerExtension;

LeaderboardManager* instance = nullptr;

// The two field names go into the store query. utcDays picks the calendar in which GetLeaderboard
// compares days, and logsDayDrop whether a drop at the change of day is logged.
struct BoardSpec {
    TimeType period;
    std::string_view orderField;
    std::string_view timeField;  ///< empty for the lifetime boards
    bool byCountry;
    bool utcDays;
    std::string_view name;
    bool logsDayDrop;
};

// Indexed by the numeric value of LeaderboardKind, so the entries must stand in the enum's order.
// A new kind needs an entry here and a higher LEADERBOARD_KIND_COUNT.
constexpr std::array<BoardSpec, LEADERBOARD_KIND_COUNT> Specs{{
    {TimeType::Lifetime, "totalScoreLifeTime", "", false, true, "GetLifeTimeLeaderboard", false},
    {TimeType::Lifetime, "totalScoreLifeTime", "", true, true, "GetLifeTimeLeaderboardCountry", false},
    {TimeType::DailyUtc, "totalScoreDailyUtc", "timeDailyUtc", false, true, "GetDailyUtcLeaderboard", false},
    {TimeType::WeeklyUtc, "totalScoreWeeklyUtc", "timeWeeklyUtc", false, true, "GetWeeklyUtcLeaderboard", true},
    {TimeType::DailyLocalTime, "totalScoreDailyLocalTime", "timeDailyLocalTime", true, false,
     "GetDailyLocalTimeLeaderboard", true},
    {TimeType::WeeklyLocalTime, "totalScoreWeeklyLocalTime", "timeWeeklyLocalTime", true, false,
     "GetWeeklyLocalTimeLeaderboard", true},
}};

std::int64_t NowEpoch() { return TimerExtension::ToEpoch(GameKit::Timer::CurrentUtcTime()); }

/// Epoch seconds where the board's period began.
std::int64_t PeriodStartEpoch(TimeType period) {
    // The flag goes with the clock: true with UTC time, false with local time. Mixing them would
    // shift the period's start by the time zone's offset.
    switch (period) {
        case TimeType::DailyUtc:
            return TimerExtension::ToEpoch(TimerExtension::GetStartOfDay(GameKit::Timer::CurrentUtcTime(), true));
        case TimeType::WeeklyUtc:
            return TimerExtension::ToEpoch(TimerExtension::GetStartOfWeek(GameKit::Timer::CurrentUtcTime(), true));
        case TimeType::DailyLocalTime:
            return TimerExtension::ToEpoch(TimerExtension::GetStartOfDay(GameKit::Timer::CurrentLocalTime(), false));
        case TimeType::WeeklyLocalTime:
            return TimerExtension::ToEpoch(TimerExtension::GetStartOfWeek(GameKit::Timer::CurrentLocalTime(), false));
        // Lifetime has no start. Load does not ask for one, because the lifetime boards have an
        // empty timeField.
        default:
            return 0;
    }
}

std::int64_t WindowTotal(const GeneralStatisticsData& row, TimeType type) {
    // A missing window counts as 0, so the sorting below needs no null check.
    const auto* window = row.GetStatsCollectedData(type);
    return window ? window->totalScore : 0;
}

}  // namespace

LeaderboardManager::LeaderboardManager(std::shared_ptr<CloudConnection> connection, UserDataProfile& profile)
    : _connection(std::move(connection)), _profile(profile) {}

LeaderboardManager* LeaderboardManager::Instance() { return instance; }
// A bare pointer without ownership: it has to be set to null or to another manager before this one
// is destroyed.
void LeaderboardManager::SetInstance(LeaderboardManager* manager) { instance = manager; }

TimeType LeaderboardManager::PeriodOf(LeaderboardKind kind) { return Specs[std::size_t(kind)].period; }
std::string_view LeaderboardManager::OrderFieldOf(LeaderboardKind kind) { return Specs[std::size_t(kind)].orderField; }

Engine::Task<Leaderboard> LeaderboardManager::GetLeaderboard(LeaderboardKind kind) {
    const BoardSpec& spec = Specs[std::size_t(kind)];
    Board& board = _boards[std::size_t(kind)];
    // lastLoadEpoch starts at 0, so a board that was never loaded counts as out of date. The limit
    // itself still passes: rows loaded at 1000 are kept at 1300 and dropped at 1301.
    std::int64_t now = NowEpoch();
    // Only a list that is there is dropped and said so: a board's first load has nothing to reset.
    if (now - board.lastLoadEpoch > INTERVAL_CHECK_RESET_LEADERBOARD) {
        if (board.rows) Engine::Log::Error(std::string(spec.name) + " :: reset leaderboard by out of date time");
        board.rows.reset();
    } else if (spec.period != TimeType::Lifetime) {
        // Age alone would let a list loaded at 23:58 live until 00:03, past the end of its day.
        // The weekly boards are compared by day as well, not by week.
        Engine::DateTime last = spec.utcDays ? TimerExtension::FromEpochToUtcDateTime(board.lastLoadEpoch)
                                             : TimerExtension::FromEpochToLocalDateTime(board.lastLoadEpoch);
        Engine::DateTime today = spec.utcDays ? GameKit::Timer::CurrentUtcTime() : GameKit::Timer::CurrentLocalTime();
        if (!TimerExtension::IsSameDay(last, today, spec.utcDays)) {
            if (spec.logsDayDrop && board.rows)
                Engine::Log::Error(std::string(spec.name) + " :: reset leaderboard by date");
            board.rows.reset();
        }
    }
    if (board.rows) co_return board.rows;
    if (board.loading) {
        // Copied out of the board, because the request that started the load resets board.loading
        // while others still wait. Only that first request fills the cache.
        auto shared = *board.loading;
        co_return co_await shared;
    }
    auto load = Load(kind);
    // Set before the await, so that a request arriving during the load joins it instead of sending
    // a second query.
    board.loading = load;
    try {
        Leaderboard rows = co_await load;
        board.loading.reset();
        board.rows = rows;
        // Read again after the load, so the age counts from the answer and not from the request.
        board.lastLoadEpoch = NowEpoch();
        co_return rows;
    } catch (...) {
        // Left in place, the failed task would be handed to every later request. With it cleared
        // and rows still empty, the next request loads anew.
        board.loading.reset();
        throw;
    }
}

Engine::Task<Leaderboard> LeaderboardManager::Load(LeaderboardKind kind) {
    const BoardSpec& spec = Specs[std::size_t(kind)];
    Sdk::DocumentQuery query;
    query.collection = _profile.CollectionName();
    query.orderByDescending = std::string(spec.orderField);
    query.limit = MAX_LEADERBOARD_COUNT;
    // Without this bound, totals left over from an earlier period could take up places within the
    // query's limit.
    if (!spec.timeField.empty()) query.atLeast.emplace_back(std::string(spec.timeField), PeriodStartEpoch(spec.period));
    if (spec.byCountry) {
        const std::string& country = _profile.GetGeneralStatisticsData().CountryCode();
        Engine::Log::Info("GetLeaderboardAsync :: pair.Key: {}, pair.Value: {}", "countryCode", country);
        query.equal.emplace_back("countryCode", country);
    }
    Leaderboard rows = co_await Query(_connection, std::move(query), spec.period);
    // Done before GetLeaderboard caches the rows, so requests sharing this load get the list with
    // the player's row already settled.
    CheckMeOrReplace(*rows, spec.period);
    co_return rows;
}

Engine::Task<Leaderboard> LeaderboardManager::Query(std::shared_ptr<CloudConnection> connection,
                                                    Sdk::DocumentQuery query, TimeType timeType) {
    // Thrown rather than answered with an empty list, which GetLeaderboard would cache like a real
    // board.
    if (!connection) throw Sdk::StoreError("no cloud connection");
    auto documents = co_await connection->Store()->Query(std::move(query));
    auto rows = std::make_shared<LeaderboardRows>();
    for (const auto& document : documents) {
        const Engine::Json* map = document.fields.Find("generalStatisticsData");
        if (!map || !map->IsObject()) continue;
        auto row = std::make_shared<GeneralStatisticsData>();
        // One player's unreadable document must not take the board away from everyone: that row is left out.
        if (auto read = Engine::FromJson(*map, *row); !read) {
            Engine::Log::Error("GetLeaderboardAsync :: a row cannot be read: " + read.ToString());
            continue;
        }
        // CheckMeOrReplace finds the player by user id, so a row without one is left out.
        if (row->UserId().empty()) continue;
        const auto* window = row->GetStatsCollectedData(timeType);
        // Judges the window inside the document itself; for the lifetime boards, whose query has
        // no time bound, this is the only such check. Skipped rows are not made up for, so a board
        // may hold fewer than the limit.
        if (!window || window->IsTimeOutOfDate()) {
            Engine::Log::Error("GetLeaderboardAsync :: stats is null or time is out of date for user " + row->UserId());
            continue;
        }
        rows->push_back(std::move(row));
    }
    co_return rows;
}

void LeaderboardManager::CheckMeOrReplace(LeaderboardRows& leaderboard, TimeType timeType) const {
    const GeneralStatisticsData& live = _profile.GetGeneralStatisticsData();
    // A copy: the board is cached, and the profile's statistics may be replaced or go while it is.
    auto me = std::make_shared<const GeneralStatisticsData>(live);
    auto mine = std::find_if(leaderboard.begin(), leaderboard.end(),
                             [&](const auto& row) { return row->UserId() == live.UserId(); });
    if (mine != leaderboard.end()) {
        *mine = me;
        // The live total may differ from the cloud's, so the row can move: with 90, 80, 70 and the
        // player's 70 now 85, the order becomes 90, 85, 80. Being stable, the sort leaves equal
        // totals in the order they had.
        std::stable_sort(leaderboard.begin(), leaderboard.end(), [&](const auto& a, const auto& b) {
            return WindowTotal(*a, timeType) > WindowTotal(*b, timeType);
        });
        return;
    }
    // A window that is missing counts as none: the player is not added.
    if (!live.GetStatsCollectedData(timeType)) return;
    std::int64_t myTotal = WindowTotal(live, timeType);
    // On a tie the player goes first: with rows 90, 80, 80, 70 and a total of 80, the new row
    // lands at index 1. This relies on the rows being sorted best first.
    auto place = std::find_if(leaderboard.begin(), leaderboard.end(),
                              [&](const auto& row) { return WindowTotal(*row, timeType) <= myTotal; });
    // A total below every row's is not appended, and an empty board stays empty. An insertion can
    // bring a full list to 201 rows.
    if (place != leaderboard.end()) leaderboard.insert(place, me);
}

Engine::Task<int> LeaderboardManager::GetTotalUser() {
    // Only a positive count is served from memory; after 0 or the default the next call asks the
    // store again.
    if (_totalUser > 0) co_return _totalUser;
    if (!_connection) co_return DEFAULT_TOTAL_USER;
    auto connection = _connection;
    auto main = co_await connection->Store()->Get("GlobalData", "main");
    if (!main) co_return DEFAULT_TOTAL_USER;
    const Engine::Json* count = main->Find("userCount");
    _totalUser = count && count->IsInteger() ? int(count->AsInt64()) : 0;
    co_return _totalUser;
}

}  // namespace Cadenzo

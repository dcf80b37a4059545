/*
 * Fills the local SQLite store with made-up player profiles. The window start times are worked out
 * once, then each player's scores are drawn, put into a JSON document and bound to one reused
 * insert statement. All rows belong to a single transaction, so an error part way leaves none of
 * them behind. The error paths throw std::runtime_error, and the database is closed before it
 * reaches the caller.
 */
#include "bench_profiles.h"

#include "engine/core/json.h"
#include "kit/time/timer.h"
#include "kit/time/timer_extension.h"

#include <sqlite3.h>

#include <random>
#include <stdexcept>

namespace Cadenzo::Bench {

namespace {

using Engine::Json;

// The message is copied into the exception at once, while the connection is still open.
void Exec(sqlite3* db, const char* sql) {
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        throw std::runtime_error(std::string("profiles: ") + sqlite3_errmsg(db));
}

Json Window(std::int64_t total, std::int64_t at, int type) {
    Json window = Json::MakeObject();
    window.Set("totalScore", total);
    window.Set("dataAtTimeEpoch", at);
    window.Set("timeType", type);
    return window;
}

}  // namespace

void WriteProfiles(const std::filesystem::path& storeFile, int count, const std::string& country) {
    using GameKit::TimerExtension;
    // `now` stamps the score windows inside each profile, while the four starts below go into the
    // document's own time fields. UTC starts are derived from UTC time and local ones from local
    // time, with the flag matching.
    const std::int64_t now = TimerExtension::ToEpoch(GameKit::Timer::CurrentUtcTime());
    const std::int64_t dayUtc =
        TimerExtension::ToEpoch(TimerExtension::GetStartOfDay(GameKit::Timer::CurrentUtcTime(), true));
    const std::int64_t weekUtc =
        TimerExtension::ToEpoch(TimerExtension::GetStartOfWeek(GameKit::Timer::CurrentUtcTime(), true));
    const std::int64_t dayLocal =
        TimerExtension::ToEpoch(TimerExtension::GetStartOfDay(GameKit::Timer::CurrentLocalTime(), false));
    const std::int64_t weekLocal =
        TimerExtension::ToEpoch(TimerExtension::GetStartOfWeek(GameKit::Timer::CurrentLocalTime(), false));

    sqlite3* db = nullptr;
    if (sqlite3_open(storeFile.string().c_str(), &db) != SQLITE_OK) {
        // sqlite3_open can hand back a connection even when it fails, and it still has to be
        // closed. Closing null is harmless.
        sqlite3_close(db);
        throw std::runtime_error("profiles: cannot open " + storeFile.string());
    }
    try {
        // Waits up to ten seconds for another connection's lock instead of failing at once.
        sqlite3_busy_timeout(db, 10000);
        Exec(db,
             "CREATE TABLE IF NOT EXISTS documents (collection TEXT NOT NULL, id TEXT NOT NULL, body TEXT NOT NULL, "
             "PRIMARY KEY (collection, id))");
        // Takes the write lock at the start, so any wait for another writer comes here and not in
        // the middle of the inserts.
        Exec(db, "BEGIN IMMEDIATE");
        sqlite3_stmt* insert = nullptr;
        // Ids repeat from run to run, so replacing lets a second run overwrite the same players
        // instead of failing on the primary key.
        if (sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO documents VALUES ('UserProfiles', ?1, ?2)", -1, &insert,
                               nullptr) != SQLITE_OK)
            throw std::runtime_error(std::string("profiles: ") + sqlite3_errmsg(db));
        // The fixed seed gives the same number sequence in each run. Adding, removing or
        // reordering draws below changes the profiles that follow.
        std::mt19937_64 random(11);
        const char* others[] = {"us", "vn", "br", "in", "id", "ph", "mx", "de", "fr", "jp"};
        for (int i = 0; i < count; ++i) {
            std::string id = "bench-player-" + std::to_string(i);
            // Players 0, 3, 6 and so on get `country`: 4 out of 10. Only the others draw a number
            // here.
            std::string code = i % 3 == 0 ? country : others[random() % 10];
            std::int64_t life = std::int64_t(random() % 5'000'000);
            std::int64_t week = std::int64_t(random() % 500'000);
            std::int64_t day = std::int64_t(random() % 100'000);
            Json stats = Json::MakeObject();
            stats.Set("userId", id);
            stats.Set("userName", "User");
            stats.Set("userUniqueIndex", i + 1);
            stats.Set("countryCode", code);
            stats.Set("statsLifeTime", Window(life, now, 20));
            // The day's score serves both the UTC and the local window, as does the week's; only
            // the time type differs.
            stats.Set("statsDailyUtc", Window(day, now, 0));
            stats.Set("statsWeeklyUtc", Window(week, now, 1));
            stats.Set("statsDailyLocalTime", Window(day, now, 10));
            stats.Set("statsWeeklyLocalTime", Window(week, now, 11));
            Json document = Json::MakeObject();
            document.Set("generalStatisticsData", std::move(stats));
            // The scores are repeated at the top level of the document, next to the nested
            // statistics, and must agree with them.
            document.Set("totalScoreLifeTime", life);
            document.Set("totalScoreDailyUtc", day);
            document.Set("totalScoreWeeklyUtc", week);
            document.Set("totalScoreDailyLocalTime", day);
            document.Set("totalScoreWeeklyLocalTime", week);
            document.Set("timeDailyUtc", dayUtc);
            document.Set("timeWeeklyUtc", weekUtc);
            document.Set("timeDailyLocalTime", dayLocal);
            document.Set("timeWeeklyLocalTime", weekLocal);
            document.Set("countryCode", code);
            document.Set("ServerVersion", 1);
            std::string body = document.Dump();
            // SQLITE_TRANSIENT makes SQLite copy the text, so the statement does not depend on
            // strings that end with this pass.
            sqlite3_bind_text(insert, 1, id.c_str(), int(id.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 2, body.c_str(), int(body.size()), SQLITE_TRANSIENT);
            if (sqlite3_step(insert) != SQLITE_DONE) {
                // An unfinalised statement would make sqlite3_close refuse to close the
                // connection.
                sqlite3_finalize(insert);
                throw std::runtime_error(std::string("profiles: ") + sqlite3_errmsg(db));
            }
            // A statement must be reset before it can be given new values and run again.
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
        Exec(db, "COMMIT");
    } catch (...) {
        // Closing with the transaction still open rolls it back. The table itself stays, as it was
        // created before the transaction began.
        sqlite3_close(db);
        throw;
    }
    sqlite3_close(db);
}

}  // namespace Cadenzo::Bench

/*
 * Checks how the free song of the day is found and when it changes. Table rows are parsed first;
 * ChooseForToday then takes the row for the local day or, without one, draws a locked song and
 * stores it in the player profile, and RunAsync repeats that after each local midnight. The clock,
 * the time zone and the remote configuration are process-wide, so tests set them and the clock and
 * zone are put back afterwards. The fixture's Start has to run before any choice, because it
 * installs the catalogue and brings the daily service up.
 */
#include "engine/core/clock.h"
#include "engine/core/time_zone.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "game/catalogue/fake_player_profile.h"
#include "game/catalogue/song_data_config_asset.h"
#include "game/catalogue/table_fixture.h"
#include "game/progression/daily_free_song_check.h"
#include "game/progression/daily_free_song_manager.h"
#include "kit/time/timer_extension.h"

#include <gtest/gtest.h>

namespace Cadenzo {
namespace {

using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::TimeSpan;
using Engine::TimeZone;

DateTime Utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
    return DateTime(y, mo, d, h, mi, s, ms, DateTimeKind::Utc);
}

// The zone comes from the time zone database and may be null where the lookup fails, which the
// midnight test checks before using it.
std::shared_ptr<const TimeZone> Berlin() { return TimeZone::FromDatabase("Europe/Berlin"); }

/// The replaced clock and zone, restored at the end.
struct ReplacedTime {
    // A null source and a null zone bring back the defaults. Doing this in a destructor also
    // covers a test that leaves early through a failed ASSERT.
    ~ReplacedTime() {
        Engine::Clock::SetSource(nullptr);
        TimeZone::SetCurrent(nullptr);
    }
    void Set(DateTime utc, std::shared_ptr<const TimeZone> zone) {
        // Freezing stops the clock, so a check and the expectation after it see the same instant,
        // even one second away from midnight.
        Engine::Clock::Freeze(utc);
        TimeZone::SetCurrent(std::move(zone));
    }
};

TEST(DailyFreeSongDateTest, RowsNeedADateAndASongAndTheFirstOfADayWins) {
    const auto rows =
        DailyFreeSongManager::ParseRows(GameKit::KeyedTable::Parse("Date Active\tSong Id\tThumbnail\n"
                                                                   "2025-06-01\t113\tt1.png\n"
                                                                   "2025-06-01 22:00\t106\n"
                                                                   "someday\t107\n"
                                                                   "2025-06-02\t\n",
                                                                   GameKit::HeaderKeyStyle::NoBlanks));
    // Of the four rows, the one dated someday and the one without a song are dropped. Both rows of
    // 1 June stay in table order; picking the first of them is left to the choice itself.
    ASSERT_EQ(2u, rows.size());
    EXPECT_EQ("113", rows[0].SongId);
    EXPECT_EQ("t1.png", rows[0].Thumbnail);
    // The 22:00 in the cell is cut off, so a row stands for a whole day and compares equal to
    // midnight.
    EXPECT_EQ(DateTime(2025, 6, 1).Ticks(), rows[1].DateActive.Ticks());
}

TEST(DailyFreeSongMidnightTest, TheWaitEndsJustAfterTheNextLocalMidnight) {
    // Nothing sets the clock in this test, since the instant is passed in. The object is here to
    // restore the zone that the loop replaces.
    ReplacedTime time;
    struct Case {
        std::string_view what;
        std::shared_ptr<const TimeZone> zone;
        DateTime utcNow;
        double seconds;
    };
    // Each expected wait is the time to the next local midnight plus 0.1 seconds, so that waking
    // lands inside the new day. On the spring day Berlin's midnight is 23:00 UTC and the next one
    // 22:00 UTC, which makes 23 hours or 82800 seconds; in autumn it goes from 22:00 to 23:00 UTC,
    // 25 hours or 90000.
    const Case cases[] = {
        {"midday UTC", TimeZone::Utc(), Utc(2026, 3, 10, 12), 43200.1},
        {"the day's last second re-arms", TimeZone::Utc(), Utc(2026, 3, 10, 23, 59, 59, 500), 0.6},
        {"at midnight, the whole next day", TimeZone::Utc(), Utc(2026, 3, 11), 86400.1},
        {"local, not UTC, midnight", TimeZone::Fixed(TimeSpan::FromHours(10)), Utc(2026, 3, 10, 12), 7200.1},
        {"west of UTC", TimeZone::Fixed(TimeSpan::FromHours(-5)), Utc(2026, 3, 11, 1), 4 * 3600 + 0.1},
        {"Sunday into Monday", TimeZone::Fixed(TimeSpan::FromHours(14)), Utc(2026, 3, 1, 9, 59, 59), 1.1},
        {"the 23-hour spring day", Berlin(), Utc(2026, 3, 28, 23), 82800.1},
        {"the 25-hour autumn day", Berlin(), Utc(2026, 10, 24, 22), 90000.1},
        {"New Year's Eve", Berlin(), Utc(2026, 12, 31, 22), 3600.1},
    };
    for (const Case& c : cases) {
        ASSERT_NE(nullptr, c.zone) << c.what;
        TimeZone::SetCurrent(c.zone);
        EXPECT_NEAR(c.seconds, DailyFreeSongCheck::SecondsToNextLocalMidnight(c.utcNow), 1e-6) << c.what;
    }
}

/// A catalogue of five locked songs and a live daily free song service over a shipped table.
struct DailyChoice : ::testing::Test {
    Testing::OfflineTables tables;
    Testing::Frames frames;
    Testing::InstalledProfile profile;
    ReplacedTime time;
    // The catalogue is built from the tables and frames above, so it is declared after them and
    // destroyed before them. It is optional because it is first filled in Start.
    std::optional<Testing::InstalledCatalogue> catalogue;
    DailyFreeSongManager* daily = nullptr;
    Engine::Scene* scene = nullptr;

    void Start(const std::string& dailyTable) {
        catalogue.emplace(
            tables, frames,
            "songId\tsongName\tmidiUrl\tmp3Url\tunlockType\n"
            "1\tOne\tc\ta\tad\n2\tTwo\tc\ta\tad\n3\tThree\tc\ta\tad\n4\tFour\tc\ta\tad\n5\tFive\tc\ta\tad\n");
        // The table has to be shipped before the service runs, as that is when it gets loaded.
        tables.Ship("DailyFreeSong.tsv", dailyTable);
        FirebaseConfig::Instance()->Data().DailyFreeSongConfig.dailyFSTop = 3;
        scene = &frames.StartScene();
        daily = &scene->CreateObject("Daily").AddComponent<DailyFreeSongManager>();
        ASSERT_EQ(GameKit::ServiceState::DONE, frames.RunService(*daily));
        // The fake profile takes its time from the replaced clock, so a later call to Set moves
        // the profile and the check together.
        profile->epochNow = [] { return GameKit::TimerExtension::ToEpoch(Engine::Clock::UtcNow()); };
    }
};

constexpr const char* NoRows = "Date Active\tSong Id\n";

// Two rows share the day and the first, song 4, wins. A table row is written to the profile again
// at each check, unlike an own draw, which is kept for the day.
TEST_F(DailyChoice, ATableRowForTodayIsTakenAtEveryCheck) {
    Start("Date Active\tSong Id\n2026-03-10\t4\n2026-03-10\t5\n");
    time.Set(Utc(2026, 3, 10, 8), TimeZone::Utc());
    EXPECT_EQ(3, daily->DailyFSOrder());
    EXPECT_EQ(3, daily->DailyFSTop());
    ASSERT_TRUE(DailyFreeSongCheck::ChooseForToday());
    ASSERT_TRUE(DailyFreeSongCheck::ChooseForToday());
    EXPECT_EQ((std::vector<std::string>{"4", "4"}), profile->dailyFreeUpdates);
}

TEST_F(DailyChoice, TheOwnDrawKeepsItsSongUntilLocalMidnightNotUtcMidnight) {
    Start(NoRows);
    // Ten hours east of UTC: local midnight is 14:00 UTC.
    time.Set(Utc(2026, 3, 10, 13, 30), TimeZone::Fixed(TimeSpan::FromHours(10)));
    ASSERT_TRUE(DailyFreeSongCheck::ChooseForToday());
    ASSERT_EQ(1u, profile->dailyFreeUpdates.size());
    // The id is copied because the next draw overwrites the field it came from.
    const std::string first = profile->dailyFreeSongId;
    EXPECT_LE(std::stoi(first), 3) << "the draw looks at the first three songs";

    time.Set(Utc(2026, 3, 10, 13, 59, 59), TimeZone::Fixed(TimeSpan::FromHours(10)));
    ASSERT_TRUE(DailyFreeSongCheck::ChooseForToday());
    EXPECT_EQ(1u, profile->dailyFreeUpdates.size()) << "same local day";

    time.Set(Utc(2026, 3, 10, 14, 0, 1), TimeZone::Fixed(TimeSpan::FromHours(10)));
    ASSERT_TRUE(DailyFreeSongCheck::ChooseForToday());
    ASSERT_EQ(2u, profile->dailyFreeUpdates.size()) << "a new local day on the same UTC day";
    EXPECT_NE(first, profile->dailyFreeSongId);

    // West of UTC the UTC date turns first; the local day, and the song, stay.
    time.Set(Utc(2026, 3, 11, 3), TimeZone::Fixed(TimeSpan::FromHours(-5)));
    ASSERT_TRUE(DailyFreeSongCheck::ChooseForToday());
    // The count is taken afresh here: moving from UTC+10 to UTC-5 turns the local date back from
    // 11 to 10 March, which may itself cause a draw. Between 22:00 and 23:59 local time nothing
    // more may be added.
    const std::size_t before = profile->dailyFreeUpdates.size();
    time.Set(Utc(2026, 3, 11, 4, 59), TimeZone::Fixed(TimeSpan::FromHours(-5)));
    ASSERT_TRUE(DailyFreeSongCheck::ChooseForToday());
    EXPECT_EQ(before, profile->dailyFreeUpdates.size());
}

TEST_F(DailyChoice, UnlockedTopSongsFallBackToAnyLockedSong) {
    Start(NoRows);
    time.Set(Utc(2026, 12, 31, 22, 30), Berlin());
    // Owning the three top songs in single mode leaves none of them to draw, so the choice widens
    // to songs 4 and 5. The draw after midnight must avoid the previous song, which leaves just
    // the other one.
    for (const char* id : {"1", "2", "3"}) profile->bought.insert({id, GameMode::Single});
    ASSERT_TRUE(DailyFreeSongCheck::ChooseForToday());
    EXPECT_TRUE(profile->dailyFreeSongId == "4" || profile->dailyFreeSongId == "5") << profile->dailyFreeSongId;
    // New Year's Day in Berlin: a new day, a new song.
    const std::string old = profile->dailyFreeSongId;
    time.Set(Utc(2027, 1, 1, 1, 0), Berlin());
    ASSERT_TRUE(DailyFreeSongCheck::ChooseForToday());
    EXPECT_EQ(2u, profile->dailyFreeUpdates.size());
    EXPECT_NE(old, profile->dailyFreeSongId);
}

/// A start-up service that is done at once.
class DoneService final : public GameKit::ServiceInitBase {
public:
    float Progress() const override { return 1; }

protected:
    Engine::Task<bool> InitAsync() override { co_return true; }
};

TEST_F(DailyChoice, TheCheckRunsAgainAfterEachLocalMidnightAcrossTheSpringChange) {
    Start("Date Active\tSong Id\n2026-03-28\t1\n2026-03-29\t2\n2026-03-30\t3\n");
    TimeZone::SetCurrent(Berlin());
    // The clock runs with the frames, starting half a second before local midnight.
    const double base = Engine::Time::UnscaledTimeSinceStart();
    // Subtracting the base makes the clock start at the given instant, however many frames Start
    // has used. 22:59:59.5 UTC is 23:59:59.5 in Berlin, so the next check is due after 0.5 + 0.1 =
    // 0.6 seconds.
    Engine::Clock::StartAt(Utc(2026, 3, 28, 22, 59, 59, 500),
                           [base] { return TimeSpan::FromSeconds(Engine::Time::UnscaledTimeSinceStart() - base); });
    auto& songs = scene->CreateObject("Songs").AddComponent<DoneService>();
    auto& remote = scene->CreateObject("Remote").AddComponent<DoneService>();
    auto& owner = scene->CreateObject("Player").AddComponent<DoneService>();
    // The two services the check depends on are brought up first. The owner is left as it is,
    // since it serves to bound the life of the loop.
    songs.InitInternal({});
    remote.InitInternal({});
    auto run = DailyFreeSongCheck::RunAsync(owner, songs, remote);
    for (int i = 0; i < 120; ++i) frames.Frame();
    EXPECT_EQ((std::vector<std::string>{"1", "2"}), profile->dailyFreeUpdates);

    // The next wait is the 23-hour day, in big frames.
    for (int i = 0; i < 22 * 60; ++i) frames.Frame(60);
    EXPECT_EQ(2u, profile->dailyFreeUpdates.size());
    for (int i = 0; i < 61; ++i) frames.Frame(60);
    EXPECT_EQ((std::vector<std::string>{"1", "2", "3"}), profile->dailyFreeUpdates);

    // The check ends with its owner: no further choice.
    Engine::Destroy(&owner.GetGameObject());
    frames.Frame();
    // These 25 hours cross another local midnight. The table has no row for 31 March, so a loop
    // still alive would make its own draw and add a fourth update.
    for (int i = 0; i < 25 * 60; ++i) frames.Frame(60);
    EXPECT_EQ(3u, profile->dailyFreeUpdates.size());
}

}  // namespace
}  // namespace Cadenzo

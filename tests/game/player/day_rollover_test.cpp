// The records that change with the local or UTC day, with the wall clock and the zone replaced.

#include "game/gameplay/game_stats.h"
#include "kit/time/timer_extension.h"
#include "player_data_fixture.h"

namespace Cadenzo::Testing {
namespace {

using Engine::TimeZone;

std::int64_t Epoch(DateTime utc) { return GameKit::TimerExtension::ToEpoch(utc); }

// Each case loads an old claim, expects a reset at start-up, then runs frames past the next local
// midnight and expects exactly one more. In the 23-hour case the clock starts at 00:00:30 local,
// and midnight comes 82770 seconds later. A fixed wait of 86400 seconds would miss it by 3630,
// beyond the end of the run. In the 25-hour case midnight is 89970 seconds away, so the same wait
// would fire 3570 seconds early.
TEST_F(PlayerDataTest, TheDailyRewardResetsAtStartUpAndAtEachLocalMidnight) {
    const struct {
        const char* name;
        std::shared_ptr<const TimeZone> zone;
        DateTime start, midnight;  // UTC
    } cases[] = {
        {"New Year in UTC", TimeZone::Utc(), UtcAt(2026, 12, 31, 23, 55), UtcAt(2027, 1, 1)},
        {"thirteen hours ahead of UTC", TimeZone::Fixed(TimeSpan::FromHours(13)), UtcAt(2026, 6, 14, 10, 55),
         UtcAt(2026, 6, 14, 11)},
        {"a 23-hour day", std::make_shared<CentralEurope>(), UtcAt(2027, 3, 27, 23, 0, 30), UtcAt(2027, 3, 28, 22)},
        {"a 25-hour day", std::make_shared<CentralEurope>(), UtcAt(2027, 10, 30, 22, 0, 30), UtcAt(2027, 10, 31, 23)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetZone(c.zone);
        StartClockAt(c.start);
        // The saved claim is far older than any start time and has a nonzero index, so start-up
        // has something to clear. The zone, the clock and this file must be in place before
        // StartUp reads them.
        WriteSave("UserDataProfile", R"({"dailyRewardData":{"lastClaimEpoch":86400,"dailyRewardIndex":2}})");
        std::vector<DateTime> resets;
        // The capture belongs to the fixture and lasts over all cases, so earlier lines would
        // spoil the count of checks.
        log.lines.clear();
        // The handler is added before the file is read; added later, it would miss the reset that
        // happens during loading.
        UserDataProfile& profile = StartUp([&](UserDataProfile& p) {
            p.OnDailyRewardResetNextDay.Add([&](const DailyRewardData&) { resets.push_back(Engine::Clock::UtcNow()); });
        });
        ASSERT_EQ(resets.size(), 1u) << "yesterday's claims are cleared at start-up";
        const auto checks = [&] {
            std::vector<std::string> days;
            // The prefix is 30 characters long, so substr(30) leaves just the day difference as
            // text.
            for (const auto& [level, line] : log.lines)
                if (line.starts_with("UpdateNextDailyReward dayDiff ")) days.push_back(line.substr(30));
            return days;
        };
        ASSERT_EQ(checks().size(), 2u) << "the reset is checked once more, finding the same day, before the wait";
        EXPECT_NE(checks()[0], "0");
        EXPECT_EQ(checks()[1], "0");
        // A reset stamps the claim with the current time. No frame has run yet, so the clock still
        // reads the start.
        EXPECT_EQ(profile.GetDailyRewardData().lastClaimEpoch, Epoch(c.start));
        // Gives the midnight reset an index to clear, in memory and in the file.
        profile.IncrementDailyRewardIndex();
        profile.AddGold(10);

        Run((c.midnight - c.start).TotalSeconds() + 60);
        ASSERT_EQ(resets.size(), 2u);
        EXPECT_GE(resets[1], c.midnight);
        EXPECT_LE(resets[1], c.midnight + TimeSpan::FromSeconds(1)) << "just after midnight, not later";
        EXPECT_EQ(profile.GetDailyRewardData().dailyRewardIndex, 0);
        EXPECT_EQ(Engine::Json::Parse(ReadSave("UserDataProfile"))
                      .Find("dailyRewardData")
                      ->Find("dailyRewardIndex")
                      ->AsInt64(),
                  0);
        UserDataAPI::ResetForTests();
    }
}

TEST_F(PlayerDataTest, TheTuneBoxCountsOffersByLocalDay) {
    // Two offers and one claim at the first time, then one offer at the second: the same local day
    // gives 3 and 1, a new one gives 1 and 0. At UTC-5, 23:30 and 01:00 UTC are 18:30 and 20:00 of
    // one day, so the counts go on. With the clock set back the counts restart too, so any other
    // day counts as new, not just a later one.
    const struct {
        const char* name;
        std::shared_ptr<const TimeZone> zone;
        DateTime first, second;
        int offersAfterSecond, claimsAfterSecond;
    } cases[] = {
        {"across local midnight within one UTC day", std::make_shared<CentralEurope>(), UtcAt(2027, 3, 27, 22, 30),
         UtcAt(2027, 3, 27, 23, 30), 1, 0},
        {"across UTC midnight within one local day", TimeZone::Fixed(TimeSpan::FromHours(-5)),
         UtcAt(2026, 6, 10, 23, 30), UtcAt(2026, 6, 11, 1), 3, 1},
        {"at New Year", TimeZone::Utc(), UtcAt(2026, 12, 31, 23, 30), UtcAt(2027, 1, 1, 0, 30), 1, 0},
        {"the clock set back a day", TimeZone::Utc(), UtcAt(2026, 6, 11, 9), UtcAt(2026, 6, 10, 9), 1, 0},
        {"the midnight after the clocks go forward", std::make_shared<CentralEurope>(), UtcAt(2027, 3, 28, 21, 30),
         UtcAt(2027, 3, 28, 22, 30), 1, 0},
        {"24 hours inside the 25-hour day", std::make_shared<CentralEurope>(), UtcAt(2027, 10, 30, 22, 30),
         UtcAt(2027, 10, 31, 22, 30), 3, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetZone(c.zone);
        StartClockAt(c.first);
        UserDataProfile& profile = StartUp();
        profile.IncrementTuneBoxAdData();
        profile.IncrementTuneBoxAdData();
        profile.IncrementTuneBoxAdRewardClaimed();
        StartClockAt(c.second);
        // The day check comes before the next offer, so that offer is counted in the new day.
        profile.CheckTuneBoxAdData();
        profile.IncrementTuneBoxAdData();
        EXPECT_EQ(profile.GetTuneBoxAdData().totalAdByDay, c.offersAfterSecond);
        EXPECT_EQ(profile.GetTuneBoxAdData().rewardClaimedInDay, c.claimsAfterSecond);
        UserDataAPI::ResetForTests();
        // Without this the next case would load the counts saved by this one.
        std::filesystem::remove_all(GameKit::CacheUtils::DataPath());
    }
}

TEST_F(PlayerDataTest, ScoreWindowsRestartWithTheFirstRunOfANewDayOrWeek) {
    // Two runs of two songs, 1000 then 2000: a window that restarts holds 2000, one that does not holds 3000.
    const struct {
        const char* name;
        std::shared_ptr<const TimeZone> zone;
        DateTime first, second;
        // Each window follows its own calendar, and weeks begin on Monday. Two hours ahead, 21:30
        // and 22:10 UTC are 23:30 and 00:10 local, so only the local day restarts. From Thursday
        // 31 December to Friday 1 January both days restart and both weeks go on.
        long dailyUtc, weeklyUtc, dailyLocal, weeklyLocal;
    } cases[] = {
        {"23:30 and 00:10 local, two hours ahead", TimeZone::Fixed(TimeSpan::FromHours(2)), UtcAt(2026, 6, 10, 21, 30),
         UtcAt(2026, 6, 10, 22, 10), 3000, 3000, 2000, 3000},
        {"Sunday to Monday", TimeZone::Utc(), UtcAt(2026, 6, 14, 23, 59), UtcAt(2026, 6, 15, 0, 1), 2000, 2000, 2000,
         2000},
        {"New Year, within one week", TimeZone::Utc(), UtcAt(2026, 12, 31, 23, 59), UtcAt(2027, 1, 1, 0, 1), 2000, 3000,
         2000, 3000},
        {"local midnight as the clocks go forward", std::make_shared<CentralEurope>(), UtcAt(2027, 3, 27, 22, 50),
         UtcAt(2027, 3, 27, 23, 30), 3000, 3000, 2000, 3000},
        {"local Monday after a 23-hour Sunday", std::make_shared<CentralEurope>(), UtcAt(2027, 3, 28, 21, 50),
         UtcAt(2027, 3, 28, 22, 10), 3000, 3000, 2000, 2000},
        {"24 hours inside the 25-hour day", std::make_shared<CentralEurope>(), UtcAt(2027, 10, 30, 22, 30),
         UtcAt(2027, 10, 31, 22, 30), 2000, 3000, 3000, 3000},
    };
    // Two songs are needed because a window keeps the best run per song: with one song, 2000 would
    // replace 1000 and never add up to 3000.
    catalogue.songs = {{"a", {0, 0}}, {"b", {1, 1}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetZone(c.zone);
        UserDataProfile& profile = StartUp();
        GameStats run;
        run.AddScoreWithoutMul(1000);
        StartClockAt(c.first);
        profile.UpdateSongProgress("a", run, GameMode::Single);
        // The same run is added to, not renewed, so song b scores 2000.
        run.AddScoreWithoutMul(1000);
        StartClockAt(c.second);
        profile.UpdateSongProgress("b", run, GameMode::Single);
        const GeneralStatisticsData& stats = profile.GetGeneralStatisticsData();
        EXPECT_EQ(stats.GetStatsCollectedData(TimeType::DailyUtc)->totalScore, c.dailyUtc);
        EXPECT_EQ(stats.GetStatsCollectedData(TimeType::WeeklyUtc)->totalScore, c.weeklyUtc);
        EXPECT_EQ(stats.GetStatsCollectedData(TimeType::DailyLocalTime)->totalScore, c.dailyLocal);
        EXPECT_EQ(stats.GetStatsCollectedData(TimeType::WeeklyLocalTime)->totalScore, c.weeklyLocal);
        const auto* dailyLocal = stats.GetStatsCollectedData(TimeType::DailyLocalTime);
        // A window keeps the time of the run that opened it; a later run inside the window does
        // not move it.
        EXPECT_EQ(dailyLocal->dataAtTimeEpoch, Epoch(c.dailyLocal == 2000 ? c.second : c.first));
        UserDataAPI::ResetForTests();
        std::filesystem::remove_all(GameKit::CacheUtils::DataPath());
    }
}

TEST_F(PlayerDataTest, AWindowKeepsEachSongsBestRunPerMode) {
    catalogue.songs = {{"a", {0, 0}}};
    UserDataProfile& profile = StartUp();
    const auto play = [&](int score, int stars, GameMode mode) {
        GameStats run;
        run.AddScoreWithoutMul(float(score));
        for (int i = 0; i < stars; ++i) run.CollectStar();
        profile.UpdateSongProgress("a", run, mode);
    };
    const auto daily = [&] { return profile.GetGeneralStatisticsData().GetStatsCollectedData(TimeType::DailyUtc); };
    play(8000, 5, GameMode::Single);
    EXPECT_EQ(daily()->totalScore, 8000);
    EXPECT_EQ(daily()->totalPlatinum, 1);
    // More stars do not help a lower score: the run is left out whole, so no diamond is counted.
    // The line appears four times for one run, as many as there are daily and weekly windows in
    // UTC and local time.
    play(7000, 6, GameMode::Single);
    EXPECT_EQ(log.Count(Engine::LogLevel::Info, "Best score cache found for song a: 8000 >= 7000 => not add"), 4);
    EXPECT_EQ(daily()->totalDiamond, 0);
    // The better score replaces the old run together with its medal: the total is 9000, not 17000,
    // and the platinum of the 8000 run is gone.
    play(9000, 3, GameMode::Single);
    EXPECT_EQ(daily()->totalScore, 9000);
    EXPECT_EQ(daily()->totalPlatinum, 0);
    // Duet is kept apart from Single, so 5000 is added to 9000.
    play(5000, 3, GameMode::Duet);
    EXPECT_EQ(daily()->totalScore, 14000);
    EXPECT_FALSE(daily()->IsTimeOutOfDate());
    // The clock alone makes the daily window out of date, without a new run. Wednesday to Thursday
    // stays within the week.
    StartClockAt(UtcAt(2026, 6, 11, 0, 0, 1));
    EXPECT_TRUE(daily()->IsTimeOutOfDate());
    EXPECT_FALSE(profile.GetGeneralStatisticsData().GetStatsCollectedData(TimeType::WeeklyUtc)->IsTimeOutOfDate());
}

}  // namespace
}  // namespace Cadenzo::Testing

// The profile's operations: song progress, balances, the home queue, the collection and the run's counters.

#include "game/gameplay/game_stats.h"
#include "game/player/processing_data_in_home.h"
#include "player_data_fixture.h"

namespace Cadenzo::Testing {
namespace {

// The score goes in without the multiplier, so the run holds exactly the number that was passed.
// Star counts above three are allowed, which lets callers reach the point where a record starts to
// fill medals.
GameStats RunOf(float score, int stars) {
    GameStats run;
    run.AddScoreWithoutMul(score);
    for (int i = 0; i < stars; ++i) run.CollectStar();
    return run;
}

// A run's stars fill the song's record up to three and the surplus shows as medals: 4 gives 3
// stars and 1 medal, 6 gives 3 and 3. The total-star event carries the old and the new total, and
// it stays silent when a run gains no star, since medals do not enter that total. Single and duet
// keep separate records of one song.
TEST_F(PlayerDataTest, SongProgressKeepsTheBestsAndAddsOnlyGainedStars) {
    catalogue.songs = {{"s", {0, 1}}};
    UserDataProfile& profile = StartUp();
    std::vector<std::pair<int, int>> starEvents;
    // The listener expects exactly 9000, so an event raised by a later run, when the best has
    // moved on to 9500, would fail here as well as in the size check below.
    profile.OnTotalStarChanged.Add([&](int from, int to) {
        starEvents.emplace_back(from, to);
        // The record already holds the new bests while listeners run.
        EXPECT_EQ(profile.GetSongScore("s", GameMode::Duet), 9000);
    });

    // The reference is read again after three more updates, so it has to go on naming the live
    // record and not a snapshot.
    const SongStatsData& duet = profile.UpdateSongProgress("s", RunOf(9000, 4), GameMode::Duet);
    EXPECT_EQ(duet.starCollected, 3);
    EXPECT_EQ(duet.medalCollected, 1);
    EXPECT_EQ(profile.GetSongScore("s", GameMode::Single), 0);
    EXPECT_EQ(starEvents, (std::vector<std::pair<int, int>>{{0, 3}}));
    EXPECT_EQ(profile.GetGeneralStatisticsData().TotalStar(), 3);

    // The weaker run changes no best. The next one lifts the score to 9500 but brings 3 stars
    // where 3 are already held, so no event follows. The lifetime total then reads 9500 and not a
    // sum over the runs, because it is made from bests.
    profile.UpdateSongProgress("s", RunOf(5000, 2), GameMode::Duet);
    profile.UpdateSongProgress("s", RunOf(9500, 3), GameMode::Duet);
    EXPECT_EQ(starEvents.size(), 1u);
    EXPECT_EQ(profile.GetGeneralStatisticsData().GetStatsCollectedData(TimeType::Lifetime)->totalScore, 9500)
        << "a new best rebuilds the lifetime window";
    profile.UpdateSongProgress("s", RunOf(9600, 6), GameMode::Duet);
    EXPECT_EQ(profile.GetSongMedal("s", GameMode::Duet), 3);
    EXPECT_EQ(SongInventoryData::GetSongStatistics(&duet), (SongInventoryData::SongStatistics{9600, 1, 0, 0}));
    EXPECT_EQ(profile.GetSongSumStarAndMedal("s", GameMode::Duet), 6);

    // Buying creates a record with no run in it, so t is owned but unplayed and still brings the
    // number of records to 2.
    profile.BuySong("t", GameMode::Single);
    EXPECT_TRUE(profile.HasOwnSong("t"));
    EXPECT_FALSE(profile.IsSongPlayedYet("t", GameMode::Single));
    EXPECT_EQ(profile.TotalSongUniqueStarted(), 2) << "bought-only songs count as records";
    EXPECT_EQ(profile.GetTotalSongStartedAllModes(), 1);
    // Four progress updates came before, yet the counter reads 2 after these two calls: storing a
    // run's result is not a start. Both modes add to the sum, while the unique count sees one
    // song.
    profile.IncrementTotalSongStarted("s", GameMode::Single);
    profile.IncrementTotalSongStarted("s", GameMode::Duet);
    EXPECT_EQ(profile.TotalSongStarted(), 2);
    EXPECT_EQ(profile.TotalSongStartedUnique(), 1);
}

// Everything here happens inside one UpdateSongProgress call: the star event buys songs and queues
// a level upgrade, the queue event then removes that same entry, and control returns to the
// update, which still has its record to hand back. Neither the record nor the entry may be
// invalidated by what listeners do.
TEST_F(PlayerDataTest, ListenersMayAddSongsAndQueueActionsWhileRecordsAreHeld) {
    UserDataProfile& profile = StartUp();
    profile.OnTotalStarChanged.Add([&](int, int to) {
        // Two hundred insertions are enough to make a container that moves its elements
        // reallocate, which would leave the record of s dangling.
        for (int i = 0; i < 200; ++i) profile.BuySong("gift" + std::to_string(i), GameMode::Single);
        ProcessingDataInHome::CreateLevelUpgradeProcess(to);
    });
    profile.OnProcessingDataInHomeRegister.Add([&](const ProcessingDataInHome& entry) {
        profile.UnregisterProcessingDataInHome(entry.processId, entry.timeID);
        EXPECT_EQ(entry.processId, "level_upgrade") << "the entry handed to listeners outlives the stored one";
    });
    const SongStatsData& stats = profile.UpdateSongProgress("s", RunOf(100, 2), GameMode::Single);
    // Comparing addresses shows that the caller gets the stored record itself. The 201 records are
    // the 200 gifts plus s.
    EXPECT_EQ(&stats, &profile.GetSongData("s")->songStatsNormalMode);
    EXPECT_EQ(stats.starCollected, 2);
    EXPECT_EQ(profile.SongDatas().size(), 201u);
    EXPECT_FALSE(profile.HasAnyProcessingDataInHome());
}

// Balance events carry the new balance, not the change. Coins may go below zero through AddGold,
// while skipits stop at 0: 3 - 5 gives 0. The second half follows the dirty mark and the version
// that steps with it.
TEST_F(PlayerDataTest, BalancesAndTheCloudMark) {
    UserDataProfile& profile = StartUp();
    std::vector<int> gold, skipit;
    std::vector<FeatureLevel> features;
    profile.OnGoldChanged.Add([&](int g) { gold.push_back(g); });
    profile.OnSkipitChanged.Add([&](int s) { skipit.push_back(s); });
    profile.OnFeatureChanged.Add([&](FeatureLevel f) { features.push_back(f); });

    profile.AddGold(60);
    int shortage = 0;
    // A refused purchase reports what is missing, 100 - 60 = 40, and raises no event, which is why
    // the list below goes straight from 60 to 0.
    EXPECT_FALSE(profile.TrySpendGold(100, shortage));
    EXPECT_EQ(shortage, 40);
    EXPECT_TRUE(profile.TrySpendGold(60, shortage));
    profile.AddGold(-30);
    EXPECT_EQ(gold, (std::vector<int>{60, 0, -30})) << "no floor for coins";

    profile.AddSkipit(3);
    profile.AddSkipit(-5);
    EXPECT_EQ(skipit, (std::vector<int>{3, 0}));

    profile.AddFeature(FeatureLevel::DualMode);
    profile.AddFeature(FeatureLevel::Skipit);
    // Features combine as bit flags and the event reports the whole set, so adding Skipit to
    // DualMode yields 6 and not the value of Skipit alone.
    EXPECT_EQ(features.back(), FeatureLevel(6));
    EXPECT_EQ(log.Count(Engine::LogLevel::Info, "AddFeature Skipit"), 1);
    EXPECT_TRUE(profile.HasSkipitFeature() && profile.HasDuetFeature() && !profile.HasCoinFeature());

    // The version is taken while the profile is still clean: if the coin, skipit and feature calls
    // above had marked it dirty, the first AddStar could not step it. The second AddStar finds the
    // mark already set and adds nothing.
    const int version = profile.ClientVersion();
    profile.AddStar(2);
    profile.AddStar(1);
    EXPECT_EQ(profile.ClientVersion(), version + 1) << "one step per clean-to-dirty change";
    profile.SetDirty(false);
    profile.EquipAvatar("a1");
    profile.SetDirty(false);
    int equipped = 0;
    // This listener joins after the first equip, so the count of 1 belongs to the repeated call:
    // the event fires even for the avatar already worn, but neither the dirty mark nor the version
    // moves.
    profile.OnAvatarEquippedChanged.Add([&](const std::string&) { ++equipped; });
    profile.EquipAvatar("a1");
    EXPECT_EQ(equipped, 1);
    EXPECT_FALSE(profile.IsDirty()) << "the same avatar changes nothing others see";
    EXPECT_EQ(profile.ClientVersion(), version + 2);
}

// Entries sort by the order number of their process, then by timeID. Rating and trial reward keep
// one entry each, and the later trial, u, replaces t. Level upgrades pile up, one per level.
TEST_F(PlayerDataTest, TheHomeQueueRunsByOrderThenTime) {
    UserDataProfile& profile = StartUp();
    ProcessingDataInHome::CreateTrialRewardProcess("t", 1);
    // Level 8 is queued before level 7 on purpose: the expected list has 7 first, so the order of
    // creation does not decide.
    ProcessingDataInHome::CreateLevelUpgradeProcess(8);
    ProcessingDataInHome::CreateLevelUpgradeProcess(7);
    ProcessingDataInHome::CreateRatingProcess();
    ProcessingDataInHome::CreateRatingProcess();
    ProcessingDataInHome::CreateTrialRewardProcess("u", 2);
    ProcessingDataInHome::CreateTouchSencitivityProcess();
    std::vector<std::string> order;
    for (const auto& entry : profile.GetProcessingDataInHomeOrdered())
        order.push_back(entry.processId + (entry.data.empty() ? "" : " " + entry.data));
    EXPECT_EQ(order,
              (std::vector<std::string>{"rating", R"(level_upgrade {"newLevel":7})", R"(level_upgrade {"newLevel":8})",
                                        R"(trial_reward {"songTrialId":"u","trialIndex":2})", "touch_sencitivity"}));
    const auto seven = profile.GetProcessingDataInHomeOrdered()[1];
    // The level is added to the clock's ticks to form the timeID. Two upgrades queued at the same
    // instant therefore have different ids, and the lower level comes first.
    EXPECT_EQ(seven.timeID, UtcAt(2026, 6, 10, 12).Ticks() + 7);
    EXPECT_EQ(ProcessingDataInHome::GetProcessOrder("unknown").order, 9999);

    // From here on the operation count covers just the calls that follow, so a count of 0 proves
    // that the unmatched removal left the disk alone.
    Engine::FileSystem::FailNthOperation(0);
    // Process id and timeID must both match for an entry to go. With the time off by 5 nothing is
    // removed, though the call is still logged.
    profile.UnregisterProcessingDataInHome("level_upgrade", seven.timeID + 5);
    EXPECT_EQ(Engine::FileSystem::OperationCount(), 0) << "nothing removed, nothing written";
    EXPECT_EQ(log.Count(Engine::LogLevel::Info, "UnregisterProcessingDataInHome: level_upgrade"), 1);
    profile.UnregisterProcessingDataInHome("level_upgrade", seven.timeID);
    EXPECT_EQ(profile.GetProcessingDataInHomeOrdered().size(), 4u);
    // With level 7 gone, the lookup by process id finds the remaining upgrade, and its JSON data
    // reads back into the typed struct.
    LevelUpgradeProcess level;
    ASSERT_TRUE(profile.TryGetProcessingDataInHome("level_upgrade")->TryReadData(level));
    EXPECT_EQ(level.newLevel, 8);
}

// Ads watched are merely counted: three of them do not unlock the skin, UnlockSkin does, and it
// leaves the count at 3. An avatar unlocked without any ads gets a record with count 0.
TEST_F(PlayerDataTest, SkinAndAvatarProgress) {
    UserDataProfile& profile = StartUp();
    EXPECT_EQ(profile.IncrementSkinAdProgress("k"), 1);
    EXPECT_EQ(profile.IncrementSkinAdProgress("k"), 2);
    EXPECT_EQ(profile.IncrementSkinAdProgress("k"), 3);
    EXPECT_FALSE(profile.IsSkinUnlocked("k"));
    profile.UnlockSkin("k");
    profile.UnlockAvatar("v");
    profile.EquipSkin("k");
    profile.EquipSkin("");
    // No save is requested before the file is read, so the setters must have written their changes
    // themselves. The comparison is on dumped text, which makes the order of the fields part of
    // what is checked.
    const Engine::Json json = Engine::Json::Parse(ReadSave("UserDataProfile"));
    EXPECT_EQ(json.Find("skinUserProgressData")->Dump(), R"([{"skinId":"k","isUnlocked":true,"adProgress":3}])");
    EXPECT_EQ(json.Find("avatarUserProgressData")->Dump(), R"([{"avatarId":"v","isUnlocked":true,"adProgress":0}])");
    EXPECT_EQ(json.Find("equippedData")->Dump(), R"({"skinId":"","themeId":""})");
    EXPECT_EQ(profile.GetAvatarAdProgress("none"), 0);
    EXPECT_EQ(profile.GetSkinUserProgressData("none"), nullptr);
}

// The second StartUp acts as a new launch over the same save: the session number goes on to 2,
// while the skipit count of the old session no longer applies and starts again from 0.
TEST_F(PlayerDataTest, SkipItOffersCountWithinOneLaunch) {
    UserDataProfile& first = StartUp();
    first.IncrementSessionSkipitCount();
    first.IncrementSessionSkipitCount();
    EXPECT_EQ(first.GetSkipitDataInCurrentSession(), 2);
    UserDataProfile& second = StartUp();
    EXPECT_EQ(second.SessionPlayCount(), 2);
    EXPECT_EQ(second.GetSkipitDataInCurrentSession(), 0);
    second.IncrementSessionSkipitCount();
    EXPECT_EQ(second.GetSkipitDataInCurrentSession(), 1);
    second.SetRated(true);
    Engine::FileSystem::FailNthOperation(0);
    second.SetRated(true);
    EXPECT_EQ(Engine::FileSystem::OperationCount(), 0) << "an unchanged flag is not written";
}

// The prompt repeats every few song ends for a player who closed it; rating (or sending feedback) from a prompt
// that was queued some song ends ago must not leave those ends counted, or the next end asks once more.
TEST_F(PlayerDataTest, RatingClearsTheSongEndsCountedTowardsTheNextPrompt) {
    UserDataProfile& first = StartUp();
    first.SetRatingFirstTimeRating(true);
    first.IncrementRatingCheckCount();
    first.IncrementRatingCheckCount();
    first.SetRated(true);
    EXPECT_EQ(first.GetRatingData().ratingCheckCount, 0);
    // Starting up again reads the data back from the save, so both the rated flag and the cleared
    // count must have reached the disk.
    const RatingData kept = StartUp().GetRatingData();
    EXPECT_TRUE(kept.isRated);
    EXPECT_EQ(kept.ratingCheckCount, 0);
}

// Averages, totals and counts come from the saved records joined with the catalogue. The song
// called gone has no catalogue entry, so its 700 points enter no figure: the normal average is
// (1000 + 2001) / 2 = 1500.5, rounded to 1501, and the lifetime total is 1000 + 10000 + 2001 +
// 10000 = 23001. It still appears among the recent songs.
TEST_F(PlayerDataTest, StatisticsFromTheSongRecords) {
    catalogue.songs = {{"a", {0, 20}}, {"b", {0, 2}}};
    WriteSave("UserDataProfile",
              R"({"totalStar":7,"lastSongIdPlayed":"b","songDatas":[)"
              R"({"songId":"a","songStatsNormalMode":{"maxScore":1000},"songStatsDuetMode":{"maxScore":10000}},)"
              R"({"songId":"gone","songStatsNormalMode":{"maxScore":700}},)"
              R"({"songId":"b","songStatsNormalMode":{"maxScore":2001,"medalCollected":2},)"
              R"("songStatsDuetMode":{"maxScore":10000}}]})");
    UserDataProfile& profile = StartUp();
    profile.InitializeGeneralStatisticsData(&catalogue, "id", {});
    const GeneralStatisticsData& stats = profile.GetGeneralStatisticsData();
    EXPECT_EQ(stats.AvgNormalScore(), 1501);
    EXPECT_EQ(stats.AvgExtremeScore(), 10000);
    EXPECT_EQ(stats.AvgHardScore(), 0);
    EXPECT_EQ(stats.TotalSongUnlock(), 3) << "the tutorial difficulty counts nowhere";
    EXPECT_EQ(stats.ScorePerfectCount(), 2) << "a tutorial chart is perfect at the normal maximum";
    EXPECT_EQ(stats.GetStatsCollectedData(TimeType::Lifetime)->totalScore, 23001) << "but enters the lifetime total";
    EXPECT_EQ(stats.GetStatsCollectedData(TimeType::Lifetime)->totalPlatinum, 1);
    EXPECT_EQ(stats.RecentlySongIds(), (std::vector<std::string>{"a", "gone", "b"}));
    EXPECT_EQ(stats.UserName(), "User");
    EXPECT_EQ(stats.TotalStar(), 7);
    EXPECT_TRUE(stats.BannerId().starts_with("Banner_"));

    // Three recent songs plus these seven fill the list to its limit of 10.
    for (const char* id : {"c", "d", "e", "f", "g", "h", "i"})
        profile.GetGeneralStatisticsData().AddRecentlySongId(profile, id);
    EXPECT_EQ(stats.RecentlySongIds().size(), 10u);
    // Adding to a full list drops the oldest id, a, and the repeated c moves from its old place to
    // the end. Both happen in one call, so the list shrinks from 10 entries to 9.
    profile.GetGeneralStatisticsData().AddRecentlySongId(profile, "c");
    EXPECT_EQ(stats.RecentlySongIds(), (std::vector<std::string>{"gone", "b", "d", "e", "f", "g", "h", "i", "c"}));
}

TEST(GameStatsTest, RoundingStreaksAndTheirEvents) {
    const struct {
        float score;
        int whole;
    } cases[] = {{2.5f, 3}, {3.5f, 4}, {-12.5f, -13}, {12.4f, 12}, {3e12f, 2147483647}};
    for (const auto& c : cases) {
        GameStats stats;
        stats.AddScoreWithoutMul(c.score);
        EXPECT_EQ(stats.ScoreInt(), c.whole) << c.score;
    }

    GameStats stats;
    EXPECT_EQ(stats.Multiplier(), 1);
    // No streak target is set yet, and the progress is a plain 0 instead of the result of a
    // division by zero.
    EXPECT_EQ(stats.GetProgressToNextMultiplier(), 0.f);
    std::vector<std::pair<int, int>> multipliers;
    int lost = 0;
    // The events are static and shared by every GameStats, and the listeners capture local
    // variables. They are therefore removed before the test ends; left in place, they would write
    // to dead stack memory in a later test.
    auto onMultiplier = GameStats::OnMultiplierStatsChanged.Add([&](int n, int o) { multipliers.emplace_back(n, o); });
    auto onLost = GameStats::OnTotalStreakLost.Add([&] { ++lost; });
    // Losing the streak reports the multiplier even when it stays the same, hence the pair 1, 1,
    // and raises the lost event once.
    stats.LostStreak(true);
    stats.SetStreakReachNextMultiplier(2);
    // With a target of 2, the first AddStreak falls short, and the second and third report that it
    // is reached. Progress is not capped: 3 / 2 = 1.5. The multiplier stays at 1 until
    // SetMultiplier, so the score is 10 * 1 + 10 * 3 = 40.
    EXPECT_FALSE(stats.AddStreak());
    EXPECT_TRUE(stats.AddStreak());
    EXPECT_TRUE(stats.AddStreak());
    EXPECT_EQ(stats.GetProgressToNextMultiplier(), 1.5f);
    stats.AddScoreWithMul(10);
    stats.SetMultiplier(3);
    stats.AddScoreWithMul(10);
    EXPECT_EQ(stats.Score(), 40.f);
    GameStats::OnMultiplierStatsChanged.Remove(onMultiplier);
    GameStats::OnTotalStreakLost.Remove(onLost);
    EXPECT_EQ(multipliers, (std::vector<std::pair<int, int>>{{1, 1}, {3, 1}}));
    EXPECT_EQ(lost, 1);
}

}  // namespace
}  // namespace Cadenzo::Testing

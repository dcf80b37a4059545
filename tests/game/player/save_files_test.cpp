// The two save files as a format: what is written, what is read back, and what survives a bad file or a full disk.

#include "engine/core/json.h"
#include "game/analytics/player_analytics_facts.h"
#include "game/gameplay/game_stats.h"
#include "game/player/processing_data_in_home.h"
#include "game/player/user_data_services.h"
#include "kit/inventory/inventory_system_so.h"
#include "player_data_fixture.h"

namespace Cadenzo::Testing {
namespace {

using Engine::LogLevel;

// Keys in declaration order, misspellings included, compact, floats in their shortest form.
constexpr const char* kFirstLaunchSettings =
    R"({"isVibrationEnabled":true,"isMusicEnabled":true,"touchNormalSencitive":1.15,"touchDuetSencitive":1.15,)"
    R"("isShowTouchSensitivityScene":false,"isTouchSencitivityNormalSeted":false,"isTouchSencitivityDuetSeted":false,)"
    R"("isTutorialCompleted":false,"isMirateTutorialCompleted":true,"isTouchSensitivity2Completed":false,)"
    R"("isVibrationSeted":false})";

/// A profile with something in every record.
void Fill(UserDataProfile& profile) {
    profile.AddGold(250);
    profile.AddSkipit(2);
    // Two flags in one value; the save test expects their combination as the number 10.
    profile.AddFeature(FeatureLevel::DualMode | FeatureLevel::Coin);
    profile.SetLastSongIdPlayed("song_b");
    profile.BuySong("song_a", GameMode::Duet);
    GameStats run;
    for (int i = 0; i < 5; ++i) run.CollectStar();
    // The half point shows that the file keeps the fraction while ScoreInt rounds it to 9001. The
    // multiplier set afterwards leaves the score as it is.
    run.AddScoreWithoutMul(9000.5f);
    run.SetMultiplier(3);
    run.PerfectPlus = 40;
    profile.UpdateSongProgress("song_b", run, GameMode::Single);
    // These calls take no profile and queue into the one held by UserDataAPI, so Fill must be
    // given that profile. The song trial comes first because the save test reads it as entry 0.
    ProcessingDataInHome::CreateRewardSongTrialProcess("song_b", GameMode::Duet, run);
    ProcessingDataInHome::CreateLevelUpgradeProcess(4);
    ProcessingDataInHome::CreateTouchSencitivityProcess();
    profile.UpdateDailyFreeSong("song_c");
    profile.IncrementTuneBoxAdData();
    profile.SetRatingFirstTimeRating(true);
    profile.IncrementSessionSkipitCount();
    profile.UnlockSkin("skin_1");
    profile.IncrementAvatarAdProgress("avatar_2");
    profile.EquipAvatar("avatar_1");
    // This is set through a reference, not by a method of the profile, so the Save below is what
    // makes sure it reaches the file.
    profile.GetTutorialJourney().IsZigZagHintShowed = true;
    profile.Save();
}

TEST_F(PlayerDataTest, AFirstLaunchWritesTheSettingsFormatAndOnlyTheMigrationFlag) {
    UserDataServices services;
    bool checked = false;
    services.SetDailyFreeSongCheck([&]() -> Engine::Task<> {
        checked = true;  // runs to its end inside the call, while the capture lives
        co_return;
    });
    services.LoadPlayerData();
    EXPECT_TRUE(checked);
    // The whole text is compared, so a renamed key, another order or a longer float fails here.
    // The migration flag is true although the tutorial is not completed: a new player is marked as
    // migrated without being given the tutorial.
    EXPECT_EQ(ReadSave("UserDataSetting"), kFirstLaunchSettings);
    EXPECT_FALSE(UserDataAPI::Static()->Setting().IsTutorialCompleted());
    EXPECT_TRUE(UserDataAPI::Static()->Profile().IsNewUser());
}

TEST_F(PlayerDataTest, TheAnalyticsSeeThePlayerFromTheMomentItsDataHasLoaded) {
    EXPECT_EQ(PlayerAnalyticsFacts::Current(), nullptr);
    UserDataAPI::Instance().Init();
    ASSERT_NE(PlayerAnalyticsFacts::Current(), nullptr);
    EXPECT_TRUE(PlayerAnalyticsFacts::Current()->IsNewUser());
    EXPECT_EQ(PlayerAnalyticsFacts::Current()->JoinDate(), 0);
    // Leaves a file behind, so the second start finds an existing player. Without it that player
    // would be new again.
    UserDataAPI::Static()->SaveAll();

    UserDataAPI::ResetForTests();
    // Resetting the player data also takes the facts away, so analytics cannot go on reading a
    // profile that is no longer current.
    EXPECT_EQ(PlayerAnalyticsFacts::Current(), nullptr);
    UserDataAPI::Instance().Init();
    ASSERT_NE(PlayerAnalyticsFacts::Current(), nullptr);
    EXPECT_FALSE(PlayerAnalyticsFacts::Current()->IsNewUser());
}

TEST_F(PlayerDataTest, ThePlayersOfBeforeTheTutorialFlagAreMigratedOnce) {
    // Neither file mentions the tutorial or the migration flag. Together with an earlier session
    // in the profile, that marks a player from before the flag, whose tutorial then counts as
    // completed.
    WriteSave("UserDataSetting", R"({"isMusicEnabled":false})");
    WriteSave("UserDataProfile", R"({"sessionPlayCount":1})");
    UserDataServices services;
    services.LoadPlayerData();
    const UserDataSetting& setting = UserDataAPI::Static()->Setting();
    EXPECT_TRUE(setting.IsTutorialCompleted());
    EXPECT_FALSE(setting.IsMusicEnabled());
    EXPECT_TRUE(setting.IsVibrationEnabled()) << "absent keys keep their defaults";
    EXPECT_EQ(setting.TouchNormalSencitive(), 1.15f);
}

TEST_F(PlayerDataTest, DefaultSensitivitiesReplaceOnlyWhatThePlayerHasNotChosen) {
    StartUp();
    UserDataSetting& s = UserDataAPI::Static()->Setting();
    // Setting the value marks the normal sensitivity as chosen, so the default 1.3 is ignored
    // below while the duet value takes 1.4.
    s.SetTouchNormalSencitive(0.9f);
    s.TryToSetDefaultTouchSencitivity(1.3f, 1.4f);
    EXPECT_EQ(s.TouchNormalSencitive(), 0.9f);
    EXPECT_EQ(s.TouchDuetSencitive(), 1.4f);
    // Taking a default does not count as the player's choice, so a later default may still replace
    // it.
    EXPECT_FALSE(s.IsTouchSencitivityDuetSeted());
    // Both values are in the file without an explicit save, and 0.9 is written in its short form,
    // not with the digits of the nearest float.
    EXPECT_NE(ReadSave("UserDataSetting").find(R"("touchNormalSencitive":0.9,"touchDuetSencitive":1.4,)"),
              std::string::npos);
}

TEST_F(PlayerDataTest, SaveLoadAndSaveAgainGiveTheSameBytes) {
    catalogue.songs = {{"song_a", {0, 1}}, {"song_b", {2, 1}}};
    StartClockAt(UtcAt(2026, 12, 29, 10, 0, 0));
    UserDataProfile& profile = StartUp();
    profile.InitializeGeneralStatisticsData(&catalogue, "user-1", {"DE", "Germany", "Berlin"});
    Fill(profile);
    const std::string saved = ReadSave("UserDataProfile");

    // Loading into a second profile and writing it again gives equal bytes only if no field is
    // lost, reordered or rounded on the way. Comparing text also covers records that have no check
    // of their own below.
    UserDataProfile again;
    GameKit::SaveLoadDataExtensions::LoadFromText(again, saved);
    EXPECT_EQ(GameKit::SaveLoadDataExtensions::ToText(again), saved);

    const Engine::Json json = Engine::Json::Parse(saved);
    std::vector<std::string> keys;
    for (const auto& [key, value] : json.AsObject()) keys.push_back(key);
    // The order counts as well as the names, so a key that is added, renamed or moved fails here.
    EXPECT_EQ(keys, (std::vector<std::string>{"clientVersion",
                                              "documentId",
                                              "sessionPlayCount",
                                              "generalStatisticsData",
                                              "lastSongIdPlayed",
                                              "totalSongStarted",
                                              "totalSongStartedUnique",
                                              "totalStar",
                                              "gold",
                                              "skipit",
                                              "featureLevel",
                                              "isPaidUser",
                                              "songDatas",
                                              "processingDataInHome",
                                              "tutorialJourney",
                                              "dailyRewardData",
                                              "equippedData",
                                              "skipitData",
                                              "dailyFreeSongData",
                                              "tuneBoxAdData",
                                              "ratingData",
                                              "skinUserProgressData",
                                              "avatarUserProgressData"}));
    // An unset document id is written as null, not left out.
    EXPECT_TRUE(json.Find("documentId")->IsNull());
    EXPECT_EQ(json.Find("featureLevel")->AsInt64(), 10);
    EXPECT_EQ(saved.find('\n'), std::string::npos);

    // A queued entry: exact 64-bit ticks, and its payload as JSON inside a string, read-only values after the rest.
    const Engine::Json& trial = json.Find("processingDataInHome")->AsArray()[0];
    EXPECT_EQ(trial.Find("processId")->AsString(), "reward_song_trial");
    EXPECT_EQ(trial.Find("timeID")->AsInt64(), UtcAt(2026, 12, 29, 10).Ticks());
    // The fields with an underscore come first and the values computed from them last: _score
    // 9000.5 appears again as ScoreInt 9001, and _multilplier 3 as Multiplier 3.
    EXPECT_EQ(trial.Find("data")->AsString(),
              R"({"songId":"song_b","gameMode":1,"gameStats":{"_starCollected":5,"_score":9000.5,)"
              R"("_streakByMultiplier":0,"_streakByTotal":0,"_multilplier":3,"_stage":0,)"
              R"("Streak4ReachNextMultiplier":0,"PerfectPlus":40,"Perfect":0,"Great":0,"Stage":0,"Multiplier":3,)"
              R"("StreakByMultiplier":0,"StreakByTotal":0,"ScoreInt":9001,"StarCollected":5}})");
    RewardSongTrialProcess payload;
    // The payload is read from the reloaded profile, so it has passed through both layers of JSON:
    // the file and the string inside it.
    ASSERT_TRUE(again.TryGetProcessingDataInHome("reward_song_trial")->TryReadData(payload));
    EXPECT_EQ(payload.gameStats.Multiplier(), 3);
    EXPECT_EQ(payload.gameStats.ScoreInt(), 9001);
    EXPECT_EQ(payload.gameStats.PerfectPlus, 40);

    const Engine::Json& stats = *json.Find("generalStatisticsData");
    EXPECT_EQ(stats.AsObject().back().first, "UserNameCombined") << "written after the properties, never read";
    // The country was given as "DE" and is kept in lower case.
    EXPECT_EQ(stats.Find("countryCode")->AsString(), "de");
    // Time types are stored as numbers, so giving an existing one another number would change the
    // meaning of files already written.
    EXPECT_EQ(stats.Find("statsDailyUtc")->Find("timeType")->AsInt64(), 0);
    EXPECT_EQ(stats.Find("statsLifeTime")->Find("timeType")->AsInt64(), 20);
}

TEST_F(PlayerDataTest, AFullDiskIsLoggedAndKeepsTheOldFileWhole) {
    UserDataProfile& profile = StartUp();
    profile.AddGold(10);
    bool saved = false;
    // Each round lets a later file operation of one save fail. When n is larger than the number of
    // operations a save takes, nothing fails, the save succeeds and the loop ends; the limit of 50
    // stops a loop that never gets there.
    for (int n = 1; !saved && n < 50; ++n) {
        const std::string before = ReadSave("UserDataProfile");
        const int errors = log.Count(LogLevel::Error, "not saved, the previous file is kept");
        Engine::FileSystem::FailNthOperation(n);
        profile.AddGold(5);  // goes on: no exception reaches the caller
        // Fewer operations than n means the failure was never reached. The count is taken before
        // the injection is switched off and before the file is read again, so it covers just this
        // save.
        saved = Engine::FileSystem::OperationCount() < n;
        Engine::FileSystem::FailNthOperation(0);
        const std::string now = ReadSave("UserDataProfile");
        // A fault after the rename (flushing the folder) is reported although the new file is in place.
        EXPECT_TRUE(now == before || now == GameKit::SaveLoadDataExtensions::ToText(profile)) << "operation " << n;
        if (!saved) {
            EXPECT_EQ(log.Count(LogLevel::Error, "not saved, the previous file is kept"), errors + 1);
            // Takes the 5 back with the disk working, so every round starts from 10 in memory and
            // in the file. The one save that succeeds therefore leaves 15.
            profile.AddGold(-5);
        }
    }
    EXPECT_TRUE(saved);
    EXPECT_EQ(Engine::Json::Parse(ReadSave("UserDataProfile")).Find("gold")->AsInt64(), 15);
}

TEST_F(PlayerDataTest, ADamagedFileIsSetAsideAndOnlyThatObjectStartsAfresh) {
    WriteSave("UserDataSetting", R"({"isMusicEnabled":false})");
    // The bad value comes last, after gold and a song have been read, so a loader that kept what
    // it had so far would show 40 gold and one song.
    WriteSave("UserDataProfile", R"({"gold":40,"songDatas":[{"songId":"a"}],"skipit":"lots"})");
    UserDataProfile& profile = StartUp();
    EXPECT_EQ(profile.Gold(), 0) << "what was read before the fault is undone";
    EXPECT_TRUE(profile.SongDatas().empty());
    // The fresh profile counts this start as its first session.
    EXPECT_EQ(profile.SessionPlayCount(), 1);
    EXPECT_FALSE(UserDataAPI::Static()->Setting().IsMusicEnabled()) << "the settings file was sound";
    // A new file is already in place after start-up, next to the damaged one under its new name.
    EXPECT_EQ(Engine::Json::Parse(ReadSave("UserDataProfile")).Find("gold")->AsInt64(), 0);
    const auto names = Engine::FileSystem::List(GameKit::CacheUtils::DataPath());
    ASSERT_TRUE(names);
    EXPECT_EQ(std::count_if(names->begin(), names->end(),
                            [](const std::string& n) { return n.starts_with("UserDataProfile.broken-"); }),
              1);

    // A second Init on loaded data keeps the same objects, so the reference taken above can still
    // be used.
    UserDataAPI::Static()->Init();
    EXPECT_TRUE(profile.SongDatas().empty()) << "a second start loads nothing twice";
}

TEST_F(PlayerDataTest, ADamagedInventoryIsSetAsideAndAFailedMoveStillLetsTheGameStart) {
    WriteSave("inventory", R"({"inventoryItems":[{"id":"coin","itemType":"COIN","amount":"many"}]})");
    StartUp();
    EXPECT_TRUE(UserDataAPI::Static()->Inventory().inventoryItems.empty());
    EXPECT_EQ(UserDataAPI::Static()->Inventory().Find("coin", "COIN"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error, "Inventory file unreadable"), 1);
    const auto names = Engine::FileSystem::List(GameKit::CacheUtils::DataPath());
    ASSERT_TRUE(names);
    EXPECT_EQ(std::count_if(names->begin(), names->end(),
                            [](const std::string& n) { return n.starts_with("inventory.broken-"); }),
              1);

    // Whichever file operation fails on the way, the damaged file never stops the start-up.
    bool setAsideFailed = false;
    for (int n = 1; n < 40 && !setAsideFailed; ++n) {
        // An earlier round may have moved the damaged file away, so it is written again. This
        // happens before the failure is armed, so the write does not use up the counted operation.
        WriteSave("inventory", R"({"inventoryItems":[{"id":"coin","itemType":"COIN","amount":"many"}]})");
        const int before = log.Count(LogLevel::Error, "Inventory file could not be set aside");
        Engine::FileSystem::FailNthOperation(n);
        EXPECT_NO_THROW(StartUp()) << "operation " << n;
        Engine::FileSystem::FailNthOperation(0);
        // Stops at the first n that hits the move itself; failures before that point only have to
        // leave the start-up running.
        setAsideFailed = log.Count(LogLevel::Error, "Inventory file could not be set aside") > before;
        if (setAsideFailed) EXPECT_TRUE(UserDataAPI::Static()->Inventory().inventoryItems.empty());
    }
    // Shows that the loop did reach a failed move; without this the test could pass having never
    // tried one.
    EXPECT_TRUE(setAsideFailed);
}

TEST_F(PlayerDataTest, DamagedFilesOnAFailingDiskNeverStopTheStartUp) {
    // Each disk operation of the start-up fails in turn, setting a damaged file aside among them.
    bool reachedTheEnd = false;
    for (int n = 1; !reachedTheEnd && n < 40; ++n) {
        SCOPED_TRACE(n);
        // Clears the files set aside in earlier rounds, so every round starts from the same folder
        // and n counts through the same operations.
        std::filesystem::remove_all(GameKit::CacheUtils::DataPath());
        // Three kinds of damage: an object cut off, a key without its value, and valid JSON with
        // an array where an object belongs.
        WriteSave("UserDataSetting", "{");
        WriteSave("UserDataProfile", R"({"gold":)");
        WriteSave("inventory", "[1]");
        // The reset comes before the failure is armed, so counting begins with Init.
        UserDataAPI::ResetForTests();
        Engine::FileSystem::FailNthOperation(n);
        EXPECT_NO_THROW(UserDataAPI::Instance().Init());
        reachedTheEnd = Engine::FileSystem::OperationCount() < n;
        Engine::FileSystem::FailNthOperation(0);
        // Checked in every round: whichever operation failed, the player starts with defaults in
        // memory.
        EXPECT_EQ(UserDataAPI::Static()->Profile().Gold(), 0);
        EXPECT_TRUE(UserDataAPI::Static()->Inventory().inventoryItems.empty());
    }
    // Without this, reaching the limit of 40 would look like success although later operations had
    // not been tried.
    EXPECT_TRUE(reachedTheEnd);
}

TEST_F(PlayerDataTest, NullRecordsAndListsInTheFileReadAsTheirDefaults) {
    WriteSave("UserDataProfile",
              R"({"songDatas":null,"processingDataInHome":null,"generalStatisticsData":null,"dailyRewardData":null,)"
              R"("equippedData":null,"skipitData":null,"dailyFreeSongData":null,"tuneBoxAdData":null,)"
              R"("ratingData":null,"tutorialJourney":null,"skinUserProgressData":null,"avatarUserProgressData":null})");
    UserDataProfile& profile = StartUp();
    // A null is not damage: the file is accepted and not set aside.
    EXPECT_EQ(log.Count(LogLevel::Error, "unreadable"), 0);
    // These calls write into records and lists that were null in the file, so each must have
    // become a usable default.
    profile.BuySong("a", GameMode::Single);
    profile.IncrementTuneBoxAdData();
    profile.IncrementRatingCheckCount();
    profile.IncrementDailyRewardIndex();
    profile.UnlockSkin("s");
    ProcessingDataInHome::CreateRatingProcess();
    EXPECT_TRUE(profile.HasAnyProcessingDataInHome());
    EXPECT_EQ(profile.GetEquippedData().themeId, "");
    const Engine::Json json = Engine::Json::Parse(ReadSave("UserDataProfile"));
    // The next save writes the defaults as objects, so the nulls do not stay in the file.
    EXPECT_TRUE(json.Find("ratingData")->IsObject());
    EXPECT_TRUE(json.Find("generalStatisticsData")->IsObject());
}

}  // namespace
}  // namespace Cadenzo::Testing

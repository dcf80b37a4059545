/*
 * Checks the rules around showing ads: how interstitials are paced, when a skip-it item replaces a
 * video, how failed loads are retried and how revenue adds up to cents. Each test builds an
 * AdWorld, asks for an ad through AdHelper and runs frames, because answers arrive in later frames
 * and not inside the call. Pacing rests on the static AdHelper::lastShowAdTime, which tests set
 * themselves to stand for time gone by. The skip-it test also sets a global profile and video
 * handler, and clears both at its end.
 */
#include "engine/platform/file_system.h"
#include "engine/platform/test_folder.h"
#include "engine/scene/time.h"
#include "game/ads/ad_world.h"
#include "game/ads/rewarded_video.h"
#include "game/progression/game_data.h"
#include "game/progression/user_data_profile_access.h"
#include "kit/saves/cache_utils.h"
#include "kit/tables/tiny_reader.h"

#include <gtest/gtest.h>

#include <optional>

namespace Cadenzo {
namespace {

// The ids are song0, song1 and so on, so one call never starts the same song twice; a second call
// would begin again at song0.
void StartSongs(UserDataProfile& profile, int count) {
    for (int i = 0; i < count; ++i) profile.IncrementTotalSongStarted("song" + std::to_string(i), GameMode::Single);
}

TEST(AdRulesTest, InterstitialsArePacedBySongsStartedAndInterval) {
    struct Case {
        int songs;
        float sinceLast;
        bool paid;
        bool expected;
    };
    // Defaults: 2 songs started and 3 s since the last ad.
    for (const Case c : {Case{2, 3.0f, false, true}, Case{1, 30, false, false}, Case{2, 2.9f, false, false},
                         Case{9, 30, true, false}}) {
        AdWorld world;
        StartSongs(world.Profile(), c.songs);
        world.Profile().SetIsPaidUser(c.paid);
        // Moving the last ad back in time stands for the wait, so no frames have to run.
        AdHelper::lastShowAdTime = static_cast<float>(Engine::Time::TimeSinceStart()) - c.sinceLast;
        EXPECT_EQ(AdHelper::CanShowISAd(), c.expected) << c.songs << " songs, " << c.sinceLast << " s";
    }
}

TEST(AdRulesTest, ARewardedVideoStampsThePacingClockAndASkipItItemDoesNot) {
    AdWorld world;
    StartSongs(world.Profile(), 2);
    // With the last ad 10 s back and two songs started, interstitials are allowed now. The two
    // later checks of CanShowISAd therefore show only whether a rewarded call has moved the clock.
    AdHelper::lastShowAdTime = static_cast<float>(Engine::Time::TimeSinceStart()) - 10;
    world.Profile().AddFeature(FeatureLevel::Skipit);
    world.Profile().AddSkipit(1);
    std::optional<AdResult> paid;
    bool closed = false;
    auto handle = AdHelper::ShowRewardedAd(AdContext::Empty());
    handle->OnAdResult([&](AdResult r) { paid = r; });
    handle->OnClosed([&] { closed = true; });
    // The item's answer waits for the next frame, which gives handlers added after the call time
    // to be in place.
    EXPECT_FALSE(paid);
    world.launch.Frames(1);
    ASSERT_TRUE(paid);
    EXPECT_TRUE(paid->isSuccess && paid->isUseSkipit);
    // No video was opened on this path, so there is a result but no close.
    EXPECT_FALSE(closed);
    EXPECT_EQ(world.Profile().Skipit(), 0);
    EXPECT_TRUE(world.presenter->shown.empty());
    EXPECT_TRUE(AdHelper::CanShowISAd());

    // No item left: a video, which stamps the clock.
    AdHelper::ShowRewardedAd(AdContext::Empty());
    world.launch.Frames(3);
    EXPECT_EQ(world.presenter->shown.size(), 1u);
    // The video has set the clock to the present, so less than the 3 s interval has passed.
    EXPECT_FALSE(AdHelper::CanShowISAd());
}

// A song unlocked with a skip-it item: the item and the song reach the disk in one write, so a kill just after
// that write (here the next one fails, as a kill there would leave it) loses neither.
TEST(AdRulesTest, ASkipItItemAndTheSongItUnlocksAreOneWrite) {
    AdWorld world;
    PlayerProfileAccess::Set(std::make_shared<UserDataProfileAccess>(world.Profile()));
    // The catalogue's purchases by video go through the game's ad rules, as the application wires them.
    RewardedVideo::SetShow([](AdContext context, RewardedVideo::Handler onResult) {
        AdHelper::ShowRewardedAd(std::move(context))->OnAdResult([onResult = std::move(onResult)](AdResult result) {
            onResult({result.isSuccess, result.isUseSkipit});
        });
    });
    world.Profile().AddFeature(FeatureLevel::Skipit);
    world.Profile().AddSkipit(1);
    const auto songs = *GameKit::TinyReader::Load<SongConfig>("songId\tunlockType\tunlockValue\n7\tad\t0\n", '\t');

    // With 0 no operation fails, and the save that follows measures how many file operations one
    // write takes. If that is 4, the unlock below may do 4 and its fifth fails, so anything left
    // to a second write would be missing from the disk.
    Engine::FileSystem::FailNthOperation(0);
    world.Profile().Save();
    const int oneWrite = Engine::FileSystem::OperationCount();
    Engine::FileSystem::FailNthOperation(oneWrite + 1);
    auto unlock = GameData::TryToUnlockSong(songs[0], GameMode::Single, "home");
    world.launch.Frames(5);
    // The failure is switched off before the checks, so that reading the saved file does not meet
    // it.
    Engine::FileSystem::FailNthOperation(0);
    ASSERT_TRUE(unlock.IsCompleted());
    EXPECT_TRUE(unlock.Result().isSuccess);
    EXPECT_FALSE(unlock.Result().isRW);
    EXPECT_TRUE(world.presenter->shown.empty()) << "the item, not a video";

    const std::string saved =
        Engine::Testing::TestFolder::Read(GameKit::CacheUtils::DataPath() / UserDataProfile::FILE_NAME);
    // The spent item and the bought song are looked for in the same saved text. Finding only one
    // would mean that they were written apart.
    EXPECT_NE(std::string::npos, saved.find(R"("skipit":0,)")) << saved;
    EXPECT_NE(std::string::npos, saved.find(R"({"songId":"7","songStatsNormalMode":{"isBought":true,)")) << saved;
    // The handler and the profile access are global and would outlive this world, so both are
    // cleared before it goes.
    RewardedVideo::SetShow({});
    PlayerProfileAccess::Set(nullptr);
}

TEST(AdRulesTest, AFailedDisplayAnswersNothingAndNeverPays) {
    // The ad loads at once and its first display fails, so this is a failure after loading, unlike
    // a missing fill.
    AdWorld world({.loadSeconds = 0, .failDisplay = 1});
    std::vector<std::string> heard;
    auto handle = AdHelper::ShowRewardedAd(AdContext::Empty());
    handle->OnFailed([&] { heard.push_back("failed"); });
    handle->OnAdResult([&](AdResult r) { heard.push_back(r.isSuccess ? "paid" : "nothing"); });
    world.launch.Frames(5);
    EXPECT_EQ(heard, (std::vector<std::string>{"failed", "nothing"}));
    EXPECT_TRUE(world.presenter->shown.empty());
    // The showing flag must be released after a failure too, not only after a close.
    EXPECT_FALSE(AdHelper::IsAdShowing);
}

TEST(AdRulesTest, ASlowLoadIsWaitedFor) {
    AdWorld world({.loadSeconds = 3});
    // The first interstitial load is still under way.
    std::optional<AdResult> result;
    AdHelper::ShowInterstitialAd(AdContext::Empty())->OnAdResult([&](AdResult r) { result = r; });
    // Four seconds of frames cover the 3 s load, and the show asked for earlier then starts by
    // itself.
    world.launch.Frames(60 * 4);
    ASSERT_EQ(world.presenter->shown.size(), 1u);
    world.presenter->shown[0].onClosed();
    world.launch.Frames(2);
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->isSuccess);
}

TEST(AdRulesTest, FailedLoadsRetryOnTheirSchedules) {
    AdWorld world({.fill = 0, .loadSeconds = 0});
    std::vector<double> appOpenFailures;
    world.mediation->OnLoadFailed.Add([&](Sdk::AdFormat format, const std::string&) {
        if (format == Sdk::AdFormat::AppOpen) appOpenFailures.push_back(Engine::Time::UnscaledTimeSinceStart());
    });
    // The relaunch turns the player into a returning one, which the next line confirms before the
    // app-open schedule is started.
    world.RelaunchPlayer();
    ASSERT_FALSE(world.Profile().IsNewUser());
    AppOpenAdManager::OnGameEndedEvt.Invoke();  // the held-back first load
    // One minute is enough for both schedules: five retries 5 s apart take 25 s, and the first
    // five app-open waits add up to 15 s.
    world.launch.Frames(60 * 60);
    // Five retries of each format 5 s apart, then none until a load succeeds.
    EXPECT_EQ(world.service->InterstitialRetryCount(), AdsServiceBase::MAX_RETRY_COUNT);
    EXPECT_EQ(world.service->RewardedRetryCount(), AdsServiceBase::MAX_RETRY_COUNT);
    // App-open loads back off: 0, 1, 2, 4, 8 ... s (each load adds its own 0.1 s and a frame).
    ASSERT_GE(appOpenFailures.size(), 6u);
    const double expected[] = {0, 1, 2, 4, 8};
    // Five gaps need the six failures asserted above. The third gap, for example, must be 2.1 s,
    // give or take 0.06.
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_NEAR(appOpenFailures[i + 1] - appOpenFailures[i], expected[i] + 0.1, 0.06) << i;
}

// A returning player's app-open ad loads once the first song has ended, and the log names its unit.
TEST(AdRulesTest, ALoadedAppOpenAdIsLoggedWithItsUnit) {
    AdWorld world;
    world.RelaunchPlayer();
    // The capture starts after the relaunch, so the line it finds comes from the load that the
    // ended song sets off.
    Testing::LogCapture log;
    AppOpenAdManager::OnGameEndedEvt.Invoke();
    world.launch.Frames(30);
    EXPECT_TRUE(world.appOpen->IsOpenAdAvailable());
    EXPECT_TRUE(log.Has("MAX app open ad loaded: unit-open-7"));
}

TEST(AdRulesTest, RevenueCountsWholeCentsAcrossARestart) {
    // The folder is declared outside the block so that it outlives the first world. The block ends
    // that world before the second one opens the same data.
    Engine::Testing::TestFolder data;
    {
        AdWorld world({.loadSeconds = 0, .revenue = 0.0125}, &data);
        world.launch.prefs.SetInt(AdsServiceBase::TAICHI_CACHE_KEY, 9000);
        AdHelper::ShowInterstitialAd(AdContext::Empty());
        world.launch.Frames(3);
        EXPECT_EQ(Testing::Named(world.launch.Events(), "total_ads_revenue_001").size(), 2u);
        // A revenue of 0.0125 is 12500 micro-dollars. Added to the 9000 set above it makes 21500,
        // which is two cents of 10000 each, with 1500 kept.
        EXPECT_EQ(world.launch.prefs.GetInt(AdsServiceBase::TAICHI_CACHE_KEY), 1500);
        const auto impressions = Testing::Named(world.launch.Product(), "ad_impression");
        ASSERT_EQ(impressions.size(), 1u);
        EXPECT_EQ(impressions[0].Find("params")->Find("countAll")->AsInt64(), 1);
        // The empty context carries the text NULL as its reward, and that becomes part of the
        // position.
        EXPECT_EQ(impressions[0].Find("params")->Find("adposition")->AsString(), "inter_NULL");
    }
    // This world finds the stored remainder and the earlier events in the folder, so the cent
    // events below number three in all, not one.
    AdWorld world({.loadSeconds = 0, .revenue = 0.0125}, &data);
    AdHelper::ShowInterstitialAd(AdContext::Empty());
    world.launch.Frames(3);
    // 1500 + 12500: one more cent, 4000 kept; the impression counter goes on.
    EXPECT_EQ(Testing::Named(world.launch.Events(), "total_ads_revenue_001").size(), 3u);
    EXPECT_EQ(world.launch.prefs.GetInt(AdsServiceBase::TAICHI_CACHE_KEY), 4000);
    EXPECT_EQ(
        Testing::Named(world.launch.Product(), "ad_impression").back().Find("params")->Find("countAll")->AsInt64(), 2);
}

}  // namespace
}  // namespace Cadenzo

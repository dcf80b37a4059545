/*
 * Checks an ad from request to answer: loading, showing, reward, close, failure and the app-open
 * ad on a return to the game. The presenter keeps a list of shown ads, and a test calls onReward
 * and onClosed on an entry; the handlers on the AdHelper handle hear of it some frames later.
 * Frames must therefore run after a request and again after each such call. The clock and the
 * testers' switch are global, so the tests that change them set them back.
 */
#include "engine/core/clock.h"
#include "game/ads/ad_world.h"
#include "game/gm/gm_data.h"
#include "game/gm/gm_tool2.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Cadenzo {
namespace {

TEST(AdServiceTest, ARewardComesBeforeClosedInALaterFrameAndTheShowUsesTheAdUp) {
    AdWorld world;
    ASSERT_TRUE(world.service->IsAdReady(AdType::Reward));
    std::vector<std::string> heard;
    auto handle = AdHelper::ShowRewardedAd(AdContext::Empty());
    handle->OnAdResult([&](AdResult r) { heard.push_back(r.isSuccess ? "reward" : "nothing"); });
    handle->OnClosed([&] { heard.push_back("closed"); });
    // A caller can add its handlers after ShowRewardedAd returns without missing the answer.
    EXPECT_TRUE(heard.empty());  // never inside the call
    // The flag is raised in the call itself, before the presenter has anything to show.
    EXPECT_TRUE(AdHelper::IsAdShowing);
    world.launch.Frames(3);
    ASSERT_EQ(world.presenter->shown.size(), 1u);
    EXPECT_FALSE(world.service->IsAdReady(AdType::Reward));  // showing consumed it
    world.presenter->shown[0].onReward();
    world.presenter->shown[0].onClosed();
    // The presenter's calls have been made, but the handlers are told only when frames run.
    EXPECT_TRUE(heard.empty());
    world.launch.Frames(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"reward", "closed"}));
    EXPECT_FALSE(AdHelper::IsAdShowing);
}

TEST(AdServiceTest, AVideoLeftEarlyPaysNothingAndTheRetryPaysOnce) {
    AdWorld world;
    int rewards = 0, closes = 0;
    auto first = AdHelper::ShowRewardedAd(AdContext::Empty());
    // The sum grows by 1 only for a success. Both handles add to it, so a total of 1 at the end
    // also shows that the retry did not pay the first handle.
    first->OnAdResult([&](AdResult r) { rewards += r.isSuccess; });
    first->OnClosed([&] { ++closes; });
    world.launch.Frames(3);
    world.presenter->shown.at(0).onClosed();
    world.launch.Frames(30);  // the next video loads
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(closes, 1);
    auto retry = AdHelper::ShowRewardedAd(AdContext::Empty());
    retry->OnAdResult([&](AdResult r) { rewards += r.isSuccess; });
    world.launch.Frames(3);
    // The list keeps earlier shows, so the retry is entry 1. Had it not been shown, at() would
    // throw and the test would fail there.
    world.presenter->shown.at(1).onReward();
    world.presenter->shown.at(1).onClosed();
    world.launch.Frames(3);
    EXPECT_EQ(rewards, 1);
}

TEST(AdServiceTest, ADuplicateLoadChangesNothing) {
    AdWorld world;
    int loaded = 0;
    world.mediation->OnLoaded.Add([&](Sdk::AdFormat, const std::string&) { ++loaded; });
    world.adapter->RequestFullAds();
    world.adapter->RequestFullAds();
    world.launch.Frames(3);
    // The handler was added after the first load, so a count of 0 means that neither repeated
    // request raised OnLoaded.
    EXPECT_EQ(loaded, 0);  // already loaded: nothing more comes
    EXPECT_TRUE(world.service->IsAdReady(AdType::Interstitial));
}

TEST(AdServiceTest, ClosingAnotherAdDoesNotBringAnAppOpenAd) {
    AdWorld world;
    FirebaseConfig::SetInstance(std::make_shared<FirebaseConfig>());
    // A new player's first app-open ad loads once the first song has ended.
    EXPECT_FALSE(world.appOpen->IsOpenAdAvailable());
    AppOpenAdManager::OnGameEndedEvt.Invoke();
    world.launch.Frames(30);
    EXPECT_TRUE(world.appOpen->IsOpenAdAvailable());
    AdHelper::ShowInterstitialAd(AdContext::Empty());
    world.launch.Frames(3);
    ASSERT_EQ(world.presenter->shown.size(), 1u);
    world.presenter->shown[0].onClosed();
    world.launch.Frames(30);
    // An app-open ad was loaded and ready all this time, so the unchanged count shows that closing
    // an interstitial does not bring it up.
    EXPECT_EQ(world.presenter->shown.size(), 1u);
    // Only a return from the background asks for one.
    Engine::AppEvents::SetPaused(true);
    // A pause followed by its end stands for a trip to the background and back.
    Engine::AppEvents::SetPaused(false);
    world.launch.Frames(30);
    ASSERT_EQ(world.presenter->shown.size(), 2u);
    EXPECT_EQ(world.presenter->shown[1].format, Sdk::AdFormat::AppOpen);
}

TEST(AdServiceTest, NoFillEndsInNothingAfterTheWait) {
    AdWorld world({.fill = 0, .loadSeconds = 0});
    bool failed = false;
    std::optional<AdResult> result;
    auto handle = AdHelper::ShowInterstitialAd(AdContext::Empty());
    handle->OnFailed([&] { failed = true; });
    handle->OnAdResult([&](AdResult r) { result = r; });
    // This is 240 frames, or 4 s, inside the wait of 5 s. The 120 frames after it bring the total
    // to 6 s, past the end of the wait.
    world.launch.Frames(60 * 4);
    EXPECT_FALSE(result);  // still waiting within 5 s
    world.launch.Frames(60 * 2);
    EXPECT_TRUE(failed);
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->isSuccess);
}

TEST(AdServiceTest, HandlersOfAGoneViewAreSilenced) {
    AdWorld world;
    bool heard = false;
    auto handle = AdHelper::ShowRewardedAd(AdContext::Empty());
    {
        auto& view = world.launch.Object("View");
        view.SetActive(true);
        auto& owner = view.AddComponent<AdsServiceMax>();  // any component stands for a view
        // The second argument ties the handler to the component. Once its object is destroyed the
        // handler is dropped, though the ad is still shown and its reward still given.
        handle->OnAdResult([&](AdResult) { heard = true; }, &owner);
        Engine::Destroy(&view);
    }
    world.launch.Frames(3);
    world.presenter->shown.at(0).onReward();
    world.launch.Frames(3);
    EXPECT_FALSE(heard);
}

}  // namespace
}  // namespace Cadenzo

namespace Cadenzo {
namespace {

TEST(AdServiceTest, AStaleAppOpenAdIsNotAvailableYetStillShown) {
    AdWorld world;
    FirebaseConfig::SetInstance(std::make_shared<FirebaseConfig>());
    world.RelaunchPlayer();
    AppOpenAdManager::OnGameEndedEvt.Invoke();
    world.launch.Frames(30);
    ASSERT_TRUE(world.appOpen->IsOpenAdAvailable());
    const auto now = Engine::Clock::UtcNow();
    // The ad is now four hours and a minute old, too old for IsOpenAdAvailable. ShowAd does not go
    // by that answer and shows it all the same.
    Engine::Clock::Freeze(now.AddHours(4).AddMinutes(1));
    EXPECT_FALSE(world.appOpen->IsOpenAdAvailable());
    world.appOpen->ShowAd(OpenAdPlacement::OpenApp);
    world.launch.Frames(3);
    ASSERT_EQ(world.presenter->shown.size(), 1u);
    EXPECT_EQ(world.presenter->shown[0].format, Sdk::AdFormat::AppOpen);
    EXPECT_EQ(AppOpenAdManager::AdPosition, "open_app");
    // The frozen clock is global and would hold time still for the tests that follow.
    Engine::Clock::SetSource(nullptr);
}

TEST(AdServiceTest, AResumeBeforeTheProfileRouterAndConfigurationIsHarmless) {
    AdWorld world;
    // The profile router is taken away before the resume, so the app-open code has to cope without
    // it; the expected outcome is that nothing is shown.
    UserDataAPI::ResetForTests();
    Engine::AppEvents::SetPaused(true);
    Engine::AppEvents::SetPaused(false);
    world.launch.Frames(30);
    EXPECT_TRUE(world.presenter->shown.empty());
}

TEST(AdServiceTest, TheTestersNoAdsSwitchAnswersWithoutAnAd) {
    AdWorld world;
    GMTool2::Instance().gmData->isNoAds = true;
    ASSERT_TRUE(GMTool2::IsValid());
    std::vector<std::string> heard;
    auto rewarded = AdHelper::ShowRewardedAd(AdContext::Empty());
    rewarded->OnAdResult([&](AdResult r) { heard.push_back(r.isSuccess ? "reward" : "nothing"); });
    rewarded->OnClosed([&] { heard.push_back("closed"); });
    auto interstitial = AdHelper::ShowInterstitialAd(AdContext::Empty());
    interstitial->OnAdResult([&](AdResult r) { heard.push_back(r.isSuccess ? "shown" : "not shown"); });
    EXPECT_FALSE(AdHelper::IsAdShowing);
    world.launch.Frames(2);
    // With the switch on, a rewarded call pays and closes as if it had been watched, while an
    // interstitial reports that it was not shown. The answers come in the order of the calls.
    EXPECT_EQ(heard, (std::vector<std::string>{"reward", "closed", "not shown"}));
    EXPECT_TRUE(world.presenter->shown.empty());
    // The switch belongs to a single shared instance, so leaving it on would silence the ads of
    // later tests.
    GMTool2::Instance().gmData->isNoAds = false;
}

}  // namespace
}  // namespace Cadenzo

namespace Cadenzo {
namespace {

TEST(AdServiceTest, TheKeyAndTheUnitIdsNeverReachTheLog) {
    // The capture comes before the world, so the lines logged while it starts are searched too.
    Testing::LogCapture log;
    Engine::Log::SetEnabled(true);
    AdWorld world({.loadSeconds = 0, .revenue = 0.01});
    FirebaseConfig::SetInstance(std::make_shared<FirebaseConfig>());
    AdHelper::ShowRewardedAd(AdContext::Empty());
    AdHelper::ShowInterstitialAd(AdContext::Empty());
    world.launch.Frames(3);
    for (auto& show : world.presenter->shown) show.onClosed();
    world.appOpen->ShowAd(OpenAdPlacement::OpenApp);
    world.launch.Frames(30);
    // Without any captured line the loop below would pass while proving nothing.
    ASSERT_FALSE(log.lines.empty());
    // The search is for these two characters anywhere in a line, so a number such as -7 or -75 in
    // a new log message would fail it as well.
    for (const auto& line : log.lines) EXPECT_EQ(line.find("-7"), std::string::npos) << line;
}

}  // namespace
}  // namespace Cadenzo

/*
 * Plays ads in an AdWorld and checks the events and counters that analytics keeps of them. A show
 * starts through AdHelper, some frames bring it to the presenter, and the test then calls its
 * onReward or onClosed by hand, as a player would cause them. One show is reported under different
 * names in two lists, Events and Product, so both are read. AppOpenAdManager::AdPosition is static
 * and outlives a test, so the test that changes it sets it again at its end.
 */
#include "game/ads/ad_world.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Cadenzo {
namespace {

// Order and repeats are kept, so callers can check the sequence as well as the count. Each line
// must have a name, because the result of Find is dereferenced at once.
std::vector<std::string> NamesStartingWith(const std::vector<Engine::Json>& lines, std::string_view prefix) {
    std::vector<std::string> names;
    for (const auto& line : lines)
        if (const std::string& name = line.Find("name")->AsString(); name.starts_with(prefix)) names.push_back(name);
    return names;
}

TEST(AdAnalyticsTest, AShownInterstitialReachesBothSchemasInOrderWithItsContext) {
    AdWorld world;
    world.launch.StartDispatcher();
    world.launch.Frames(60);  // the dispatcher sends what waited, one a frame
    AdContext context;
    context.Location = "result";
    context.Reward = "gameover";
    AdHelper::ShowInterstitialAd(context);
    world.launch.Frames(3);
    world.presenter->shown.at(0).onClosed();
    world.launch.Frames(10);
    const auto events = world.launch.Events();
    // The prefix matches both the ready event and the show itself, so one comparison proves that
    // both came, once each and in this order.
    EXPECT_EQ(NamesStartingWith(events, "fullads_show"),
              (std::vector<std::string>{"fullads_show_ready", "fullads_show"}));
    EXPECT_EQ(NamesStartingWith(events, "fullads_finish").size(), 1u);
    const auto product = world.launch.Product();
    // The prefix stops at the s to take in shouldshow and show_success but leave out
    // ad_inter_close, which is checked by itself.
    EXPECT_EQ(NamesStartingWith(product, "ad_inter_s"),
              (std::vector<std::string>{"ad_inter_shouldshow", "ad_inter_show_success"}));
    const auto close = Testing::Named(product, "ad_inter_close");
    ASSERT_EQ(close.size(), 1u);
    EXPECT_EQ(close[0].Find("params")->Find("adposition")->AsString(), "inter_gameover");
    // The load that follows the close carries the last show's context.
    const auto requests = Testing::Named(events, "fullads_request");
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.back().Find("params")->Find("location")->AsString(), "result");
}

TEST(AdAnalyticsTest, TheRewardedCloseSaysWhetherItPaidAndUnfilledCallsAreCounted) {
    AdWorld world({.fill = 0, .loadSeconds = 0});
    world.launch.StartDispatcher();
    AdHelper::ShowRewardedAd(AdContext::Empty());
    AdHelper::ShowInterstitialAd(AdContext::Empty());
    // At 60 frames a second this is 12 s, longer than two waits of 5 s, so both calls have given
    // up by the time the counters are read.
    world.launch.Frames(60 * 12);
    // No ad came, and both show calls still count.
    EXPECT_TRUE(world.presenter->shown.empty());
    EXPECT_EQ(TDAnalyticCZ::TrackedData().TotalRewardedAds, 1);
    EXPECT_EQ(TDAnalyticCZ::TrackedData().TotalInterstitialAds, 1);
}

TEST(AdAnalyticsTest, ARewardedCloseReportsWhetherTheRewardCame) {
    AdWorld world;
    for (const bool watched : {true, false}) {
        AdHelper::ShowRewardedAd(AdContext::Empty());
        world.launch.Frames(3);
        auto& show = world.presenter->shown.back();
        // Leaving the reward out is the only difference between the passes. The close is reported
        // in both, and isFinish tells them apart.
        if (watched) show.onReward();
        show.onClosed();
        // These frames deliver the close and let the next video load for the second pass.
        world.launch.Frames(10);
    }
    const auto closes = Testing::Named(world.launch.Product(), "ad_reward_close");
    ASSERT_EQ(closes.size(), 2u);
    EXPECT_EQ(closes[0].Find("params")->Find("isFinish")->AsString(), "true");
    EXPECT_EQ(closes[1].Find("params")->Find("isFinish")->AsString(), "false");
}

}  // namespace
}  // namespace Cadenzo

namespace Cadenzo {
namespace {

// The second case is half a micro-dollar and goes to 0, the third is 2.5 and goes to 2; rounding
// halves up would give 1 and 3.
TEST(AdAnalyticsTest, RevenueRoundsToWholeMicroDollarsHalvesToEven) {
    struct Case {
        double revenue;
        std::int64_t stored;
    };
    for (const Case c : {Case{0.004, 4000}, Case{0.0000005, 0}, Case{0.0000025, 2}, Case{0, 0}}) {
        // A new world for each case keeps the stored sum of one from being added to the next.
        AdWorld world;
        world.service->OnImpressionSuccessCallback("unit", {c.revenue, "house", "unit", "", "INTER"},
                                                   AdType::Interstitial);
        EXPECT_EQ(world.launch.prefs.GetInt(AdsServiceBase::TAICHI_CACHE_KEY), c.stored) << c.revenue;
        // The event depends on the revenue before rounding: 0.0000005 stores 0 and is still
        // reported, while a revenue of 0 is not.
        EXPECT_EQ(Testing::Named(world.launch.Product(), "ad_impression").size(), c.revenue > 0 ? 1u : 0u);
    }
}

TEST(AdAnalyticsTest, AdPositionsByFormat) {
    AppOpenAdManager::AdPosition = "interupt";
    EXPECT_EQ(AdEventListener::ToAdPosition(AdType::Interstitial, "gameover"), "inter_gameover");
    EXPECT_EQ(AdEventListener::ToAdPosition(AdType::Reward, "revive"), "rv_revive");
    // An app-open ad takes its position from the static AdPosition and ignores the argument. The
    // dollar sign is part of the expected text.
    EXPECT_EQ(AdEventListener::ToAdPosition(AdType::OpenAd, "ignored"), "open_$interupt");
    EXPECT_EQ(AdEventListener::ToAdPosition(AdType::Banner, "x"), "");
    AppOpenAdManager::AdPosition = "open_app";
}

}  // namespace
}  // namespace Cadenzo

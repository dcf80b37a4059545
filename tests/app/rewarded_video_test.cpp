#include "app/game_host.h"

#include "game/ads/ad_context.h"
#include "game/ads/rewarded_video.h"
#include "host_fixture.h"
#include "screens/ads/house_ad.h"

#include <gtest/gtest.h>

#include <vector>

namespace Cadenzo {
namespace {

using RewardedVideoTest = Testing::HostTest;

// A purchase by video waits for its answer: a video left before its reward answers "no reward" (the screen that
// asked gets its buttons back), and one watched to the end answers once, with the reward.
TEST_F(RewardedVideoTest, EveryVideoIsAnsweredOnceLeftEarlyWithNoReward) {
    GameHost host(DriverOptions(), GameHost::Mode::Offscreen);
    ASSERT_TRUE(StartToFirstSong(host));
    const auto closeAd = [&host] {
        HouseAd* ad = host.Runtime().Scenes().Persistent().FindObjectOfType<HouseAd>();
        ASSERT_NE(nullptr, ad);
        ad->OnCloseClick();
    };
    const auto rewardedShows = [] { return HouseAd::ShowingFormat() == Sdk::AdFormat::Rewarded; };
    for (const bool watched : {false, true}) {
        SCOPED_TRACE(watched ? "watched" : "left early");
        std::vector<RewardedVideoResult> answers;
        RewardedVideo::ShowRewardedAd(AdContext::Empty(), [&](RewardedVideoResult r) { answers.push_back(r); });
        ASSERT_TRUE(RunUntil(host, rewardedShows, 15));
        if (watched) ASSERT_TRUE(RunUntil(host, [] { return HouseAd::DoneWatching(); }, 10));
        closeAd();
        RunUntil(host, [] { return false; }, 1);
        ASSERT_EQ(1u, answers.size());
        EXPECT_EQ(watched, answers[0].isSuccess);
        EXPECT_FALSE(answers[0].isUseSkipit);
    }
}

}  // namespace
}  // namespace Cadenzo

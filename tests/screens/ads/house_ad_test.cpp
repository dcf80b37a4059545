#include "screens/ads/house_ad.h"

#include "engine/scene/time.h"
#include "screens/screen_fixture.h"

namespace Cadenzo {
namespace {

struct HouseAdFixture : Testing::ScreenFixture {
    int rewards = 0, closes = 0;
    void SetUp() override { Start({}); }
    HouseAd& Open(Sdk::AdFormat format, double closableAfter, double rewardAfter = 0) {
        Sdk::HouseAdShow show{format, closableAfter, rewardAfter, [this] { ++rewards; }, {}, [this] { ++closes; }};
        HouseAd& ad = HouseAd::Open(runtime.Scenes().ActiveScene()->CreateObject("Ads"), std::move(show));
        Frames(1);
        return ad;
    }
};

TEST_F(HouseAdFixture, AnInterstitialHoldsTheGameAndClosesOnlyAfterItsWait) {
    HouseAd& ad = Open(Sdk::AdFormat::Interstitial, 2);
    EXPECT_EQ(HouseAd::ShowingFormat(), Sdk::AdFormat::Interstitial);
    EXPECT_EQ(Engine::Time::TimeScale(), 0);
    EXPECT_FALSE(ad.closeButton->ActiveInHierarchy());
    ad.OnCloseClick();  // too early: nothing
    EXPECT_EQ(closes, 0);
    Seconds(2);
    EXPECT_TRUE(ad.closeButton->ActiveInHierarchy());
    ad.OnCloseClick();
    Frames(1);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(HouseAd::ShowingFormat());
    EXPECT_EQ(Engine::Time::TimeScale(), 1);
}

TEST_F(HouseAdFixture, ARewardedAdPaysAfterItsWaitAndMayBeLeftEarlierForNothing) {
    for (const double watched : {4.5, 5.2}) {
        rewards = closes = 0;
        HouseAd& ad = Open(Sdk::AdFormat::Rewarded, 0, 5);
        Seconds(watched);
        EXPECT_EQ(HouseAd::DoneWatching(), watched > 5) << watched;
        ad.OnCloseClick();
        Frames(1);
        EXPECT_EQ(rewards, watched > 5 ? 1 : 0) << watched;
        EXPECT_EQ(closes, 1);
    }
}

TEST_F(HouseAdFixture, TwoAdsAtOnceGiveTheClockBackOnlyWhenBothHaveClosed) {
    HouseAd& first = Open(Sdk::AdFormat::AppOpen, 0);
    HouseAd& second = Open(Sdk::AdFormat::AppOpen, 0);
    first.OnCloseClick();
    Frames(1);
    EXPECT_EQ(Engine::Time::TimeScale(), 0);
    second.OnCloseClick();
    Frames(1);
    EXPECT_EQ(Engine::Time::TimeScale(), 1);
}

}  // namespace
}  // namespace Cadenzo

/*
 * Opens house ads in a running scene and checks when the close button works, when a reward is
 * paid, how the game clock is held and which song's cover is offered. The base fixture counts the
 * reward and close callbacks, and the tests compare these counts with the static ad and clock
 * state as time passes. The cover fixture installs a small catalogue before it starts the same
 * scene.
 */
#include "screens/ads/house_ad.h"

#include "engine/graphics/texture.h"
#include "engine/scene/time.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "screens/catalogue_files.h"
#include "screens/screen_fixture.h"

namespace Cadenzo {
namespace {

struct HouseAdFixture : Testing::ScreenFixture {
    int rewards = 0, closes = 0;
    void SetUp() override { Start({}); }
    // Opens an ad whose callbacks count into this fixture, then runs one frame. The callbacks
    // capture the fixture, so the ad must not outlive it.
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
    // Against a reward wait of 5, watching 4.5 seconds gives no reward and one close, and 5.2
    // gives one of each. The counts are cleared on each pass because both ads report to the same
    // fixture.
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
    // The second ad is still open and keeps the clock at 0.
    EXPECT_EQ(Engine::Time::TimeScale(), 0);
    second.OnCloseClick();
    Frames(1);
    EXPECT_EQ(Engine::Time::TimeScale(), 1);
}

// A catalogue of four songs read as downloads, where only "Lit" has a cover picture.
struct HouseAdCover : HouseAdFixture {
    Testing::CatalogueFiles files{"house_ad_cover"};
    void SetUp() override {
        // Comes first because it makes the folder that the cover and the table are then written
        // to.
        files.Open();
        SongDataConfigAsset::SetInstance(
            FetchCatalogue(files.Table({{"Bare1", ""}, {"Bare2", ""}, {"Lit", files.Cover("Lit", 6)}, {"Bare3", ""}})));
        HouseAdFixture::SetUp();
    }
    void TearDown() override {
        HouseAdFixture::TearDown();
        files.Close();
    }
    // Gives 0 while the sprite or its texture is missing, so a test can wait for a value above 0.
    static int CoverWidth(const HouseAd& ad) {
        const auto& frame = ad.cover->Sprite();
        return frame && frame->texture ? frame->texture->Width() : 0;
    }
};

// The ad offers a song whose cover it can show, shows the cover once it has come, and shows a cover already fetched
// (held by something else on screen) at once.
TEST_F(HouseAdCover, TheAdOffersASongWithACoverAndShowsIt) {
    HouseAd& first = Open(Sdk::AdFormat::AppOpen, 0);
    EXPECT_EQ(first.songName->Text(), "Lit");
    ASSERT_TRUE(RunUntil([&] { return CoverWidth(first) > 0; }));
    EXPECT_EQ(CoverWidth(first), 6);
    EXPECT_FALSE(first.placeholder->ActiveSelf());

    // While the first ad still holds the cover, another ad finds it fetched.
    Sdk::HouseAdShow show;
    // Built without the fixture's Open, which would run a frame and so hide whether the cover was
    // there at once.
    show.format = Sdk::AdFormat::AppOpen;
    HouseAd& again = HouseAd::Open(runtime.Scenes().ActiveScene()->CreateObject("Ads"), std::move(show));
    EXPECT_EQ(CoverWidth(again), 6) << "the fetched cover, before any frame";
    EXPECT_FALSE(again.placeholder->ActiveSelf());
    first.OnCloseClick();
    again.OnCloseClick();
    Frames(1);
}

}  // namespace
}  // namespace Cadenzo

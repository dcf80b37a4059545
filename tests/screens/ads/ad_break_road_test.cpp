/*
 * Drives the helper's break-ad call through real components: the parsed campaign table decides
 * whether a countdown screen comes first, and the interstitial then passes through the wired
 * helper and mediation to a house ad on screen. The fixture puts those components on one game
 * object and lets five seconds pass, after which the rules permit an ad. The tests read the
 * outcome from the views on show, the returned task and the static house ad state. Profile, paths
 * and helper are shared static state, so each test sets them up afresh.
 */
#include "engine/core/clock.h"
#include "engine/platform/paths.h"
#include "engine/platform/test_folder.h"
#include "engine/scene/game_object.h"
#include "game/ads/ad_break_manager.h"
#include "game/ads/ad_helper.h"
#include "game/ads/ads_helper.h"
#include "game/ads/ads_service_max.h"
#include "game/ads/max_ad_system.h"
#include "game/navigation/ui_view_name.h"
#include "game/player/user_data_api.h"
#include "game/player/user_data_profile.h"
#include "screens/ads/house_ad.h"
#include "screens/screen_fixture.h"
#include "screens/session/ui_ad_break.h"
#include "sdk/local/house_ad_mediation.h"

namespace Cadenzo {
namespace {

/// The end-of-song road: the rules allow an interstitial, a campaign runs today, so the ad-break countdown comes
/// first and the interstitial (a real house ad) after it.
struct AdBreakRoad : Testing::ScreenFixture {
    Engine::Testing::TestFolder data;
    AdBreakManager* adBreaks = nullptr;

    void SetUp() override {
        Engine::Paths::Configure({.assetRoot = {}, .assetOverride = {}, .dataDir = data.Path()});
        UserDataAPI::ResetForTests();
        UserDataAPI::Instance().Init();
        auto& profile = UserDataAPI::Static()->Profile();
        profile.IncrementTotalSongStarted("a", GameMode::Single);
        profile.IncrementTotalSongStarted("b", GameMode::Single);
        Start({{std::string(UIViewName::UIAdBreak), &BuildUIAdBreak}});
        Engine::Scene& scene = *runtime.Scenes().ActiveScene();
        auto mediation = std::make_shared<Sdk::HouseAdMediation>(Sdk::HouseAdMediation::Options{.loadSeconds = 0});
        mediation->SetPresenter(std::make_shared<HouseAdPresenter>(scene.CreateObject("HouseAds")));
        auto& object = scene.CreateObject("Ads");
        // Wiring happens while the object is inactive, so the components first become active with
        // the mediation, the service handle and the configuration in place.
        object.SetActive(false);
        auto& adapter = object.AddComponent<MAXAdSystem>();
        adapter.SetMediation(mediation);
        auto& service = object.AddComponent<AdsServiceMax>();
        service.SetNeedsNetwork(false);
        auto& facade = object.AddComponent<AdsHelper>();
        facade.oxuMaxAds = Engine::Handle<AdsServiceBase>(service);
        facade.adsPlatformConfig.androidAdsConfig = {"", "inter", "reward", ""};
        adBreaks = &object.AddComponent<AdBreakManager>();
        object.SetActive(true);
        facade.Init(facade.adsPlatformConfig.GetAdsConfig());
        AdHelper::ResetForTests();
        Seconds(5);  // the first loads, and the pacing interval since the start
    }
    // The screens go first, while the profile and the data folder they may still use exist.
    void TearDown() override {
        ScreenFixture::TearDown();
        UserDataAPI::ResetForTests();
        Engine::Paths::Configure({});
    }
};

TEST_F(AdBreakRoad, TheInterstitialComesBehindTheCountdown) {
    // The End Date cell is empty: a row with a past start and no end counts as running today.
    adBreaks->Parse("Start Date\tEnd Date\tAd Break Assets\n2000-01-01\t\tnowhere.png\n");
    ASSERT_TRUE(adBreaks->HasActiveAdBreak());
    ASSERT_TRUE(AdHelper::CanShowISAd());
    auto task = AdHelper::ShowInterstitialAdWithBreakAd(AdContext::Empty());
    Frames(2);
    EXPECT_TRUE(Showing(std::string(UIViewName::UIAdBreak)));
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_FALSE(HouseAd::ShowingFormat());
    // The task completes while the interstitial is still up, so completion means that the ad was
    // shown, not that it was closed.
    Seconds(3);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_FALSE(Showing(std::string(UIViewName::UIAdBreak)));
    EXPECT_EQ(HouseAd::ShowingFormat(), Sdk::AdFormat::Interstitial);
    // Right after it, the pacing refuses the next one.
    EXPECT_FALSE(AdHelper::CanShowISAd());
}

TEST_F(AdBreakRoad, WithoutACampaignTheInterstitialComesAtOnce) {
    // The same row ending one day after its start is long over, so the task is complete before a
    // single frame has run.
    adBreaks->Parse("Start Date\tEnd Date\tAd Break Assets\n2000-01-01\t2000-01-02\tnowhere.png\n");
    auto task = AdHelper::ShowInterstitialAdWithBreakAd(AdContext::Empty());
    EXPECT_TRUE(task.IsCompleted());
    Frames(3);
    EXPECT_FALSE(Showing(std::string(UIViewName::UIAdBreak)));
    EXPECT_EQ(HouseAd::ShowingFormat(), Sdk::AdFormat::Interstitial);
}

}  // namespace
}  // namespace Cadenzo

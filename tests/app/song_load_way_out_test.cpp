#include "app/game_host.h"
#include "app/gameplay_scene.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "game/ads/ad_context.h"
#include "game/ads/ad_helper.h"
#include "game/catalogue/song_data_config_asset.h"
#include "game/flow/catalogue_song.h"
#include "game/flow/core_loop_context_flow.h"
#include "game/gameplay/start_hint.h"
#include "game/gameplay/ui_gameplay_module.h"
#include "game/navigation/ui_view_name.h"
#include "host_fixture.h"
#include "screens/ads/house_ad.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace Cadenzo {
namespace {

using Testing::FullyShown;
using Testing::ShownViews;

// A song paused by the player stops the game clock. Whatever is done next, with or without an ad over the load
// that stops the clock in its turn, the game must come out of the loading screen: into the next song, or home.
class SongLoadWayOutTest : public Testing::HostTest {
protected:
    static void CloseAdWhenAllowed(GameHost& host) {
        ASSERT_TRUE(RunUntil(host, [] { return HouseAd::DoneWatching(); }, 10)) << "no ad to close";
        HouseAd* ad = host.Runtime().Scenes().Persistent().FindObjectOfType<HouseAd>();
        ASSERT_NE(nullptr, ad);
        ad->OnCloseClick();
    }
};

enum class WayOut { Song, SongUnderAnAd, Home, HomeUnderAnAd };

class PausedSongWayOutTest : public SongLoadWayOutTest, public ::testing::WithParamInterface<WayOut> {};

TEST_P(PausedSongWayOutTest, LeadsOutOfLoadingIntoTheNextSongOrHome) {
    const WayOut next = GetParam();
    {
        GameHost host(DriverOptions(), GameHost::Mode::Offscreen);
        ASSERT_TRUE(StartToFirstSong(host));
        CoreLoopContextFlow& flow = *host.Gameplay()->flow;
        // The player pauses the tutorial song.
        auto* module = host.Runtime().Scenes().ActiveScene()->FindObjectOfType<UIGameplayModule>();
        ASSERT_NE(nullptr, module);
        module->PauseGame();
        ASSERT_TRUE(RunUntil(host, [] { return FullyShown(UIViewName::UIPause); }, 5));
        ASSERT_EQ(0, Engine::Time::TimeScale());

        const bool toHome = next == WayOut::Home || next == WayOut::HomeUnderAnAd;
        if (toHome)
            flow.GotoHome().Forget();
        else
            flow.PlaySong(CatalogueSong::Of(SongDataConfigAsset::Instance()->AllSongConfigs().front()),
                          GameMode::Single);
        if (next == WayOut::SongUnderAnAd || next == WayOut::HomeUnderAnAd) {
            // The ad comes up a few frames into the load (as one does on coming back from the background), takes
            // the stopped clock, and is closed once it may be.
            for (int i = 0; i < 3; ++i) host.RunFrame(1.0 / 60);
            AdHelper::ShowInterstitialAd(AdContext::Empty());
            CloseAdWhenAllowed(host);
        }
        if (toHome)
            EXPECT_TRUE(RunUntil(host, [&] { return AtHome(host); }, 30));
        else
            EXPECT_TRUE(RunUntil(host, [&] { return SongReady(host, 2); }, 30));
    }
}

std::string WayOutName(const ::testing::TestParamInfo<WayOut>& info) {
    static const char* const names[] = {"Song", "SongUnderAnAd", "Home", "HomeUnderAnAd"};
    return names[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(After, PausedSongWayOutTest,
                         ::testing::Values(WayOut::Song, WayOut::SongUnderAnAd, WayOut::Home, WayOut::HomeUnderAnAd),
                         WayOutName);

// An ad closed after the song under it was torn down does not bring back that song's stopped clock.
TEST_F(SongLoadWayOutTest, AnAdClosedOverANewSceneKeepsTheClockTheGameSetUnderIt) {
    GameHost host(DriverOptions(), GameHost::Mode::Offscreen);
    ASSERT_TRUE(StartToFirstSong(host));
    Engine::Time::SetTimeScale(0);  // a paused song
    AdHelper::ShowInterstitialAd(AdContext::Empty());
    ASSERT_TRUE(RunUntil(host, [] { return HouseAd::ShowingFormat().has_value(); }, 5));
    Engine::Time::SetTimeScale(1);  // the song's scene torn down under the ad
    CloseAdWhenAllowed(host);
    host.RunFrame(1.0 / 60);
    EXPECT_EQ(1, Engine::Time::TimeScale());

    // Over a clock the game left alone, the ad gives back the one it took.
    Engine::Time::SetTimeScale(0.5f);
    AdHelper::ShowInterstitialAd(AdContext::Empty());
    ASSERT_TRUE(RunUntil(host, [] { return HouseAd::ShowingFormat().has_value(); }, 5));
    EXPECT_EQ(0, Engine::Time::TimeScale());
    CloseAdWhenAllowed(host);
    host.RunFrame(1.0 / 60);
    EXPECT_EQ(0.5f, Engine::Time::TimeScale());
}

}  // namespace
}  // namespace Cadenzo

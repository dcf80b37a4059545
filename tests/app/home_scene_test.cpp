#include "app/game_host.h"
#include "app/gameplay_scene.h"
#include "engine/graphics/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "game/catalogue/song_data_config_asset.h"
#include "game/flow/catalogue_song.h"
#include "game/flow/core_loop_context_flow.h"
#include "game/flow/ui_camera_stack.h"
#include "game/gameplay/start_hint.h"
#include "game/gameplay/ui_gameplay_module.h"
#include "game/navigation/game_ui_manager.h"
#include "game/navigation/ui_view_name.h"
#include "game/player/processing_data_in_home.h"
#include "game/player/user_data_profile.h"
#include "host_fixture.h"
#include "screens/home/ui_songlist.h"
#include "screens/progression/ui_rate_us.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace Cadenzo {
namespace {

std::size_t CountObjects(const Engine::GameObject& object) {
    std::size_t n = 1;
    for (const auto& child : object.Children()) n += CountObjects(*child);
    return n;
}

std::size_t CountObjects(const Engine::Scene& scene) {
    std::size_t n = 0;
    for (const auto& root : scene.Roots()) n += CountObjects(*root);
    return n;
}

using Testing::FullyShown;
using Testing::ShownViews;

template <class T>
T* ShownViewOf(std::string_view name) {
    if (auto* router = GameUIManager::Instance())
        for (const auto& adapter : router->ViewAdapters())
            if (adapter->AssetIdentifier() == name) return dynamic_cast<T*>(adapter->View());
    return nullptr;
}

bool Blocked() { return ShownViews().contains(std::string(UIViewName::UIBlockScreen)); }

class HomeSceneTest : public Testing::HostTest {};

// Song, home, another song, home, ...: each time home is the Home tab under both bars, the song's scene, its
// in-song screen and whatever the song had opened are gone, and nothing piles up from one round to the next (the
// screens are made at their first show and kept, so the count is taken once each has been shown: the first song's
// tile cards, left for home, keep its drag-sensitivity prompt for the second).
TEST_F(HomeSceneTest, EveryWayHomeTearsTheSongDownAndOpensTheTabsUnderTheirBars) {
    GameHost host(DriverOptions(), GameHost::Mode::Offscreen);
    ASSERT_TRUE(StartToFirstSong(host));
    CoreLoopContextFlow& flow = *host.Gameplay()->flow;
    const SongConfig* song = SongDataConfigAsset::Instance()->AllSongConfigs().front();

    std::size_t objectsAtHome = 0, canvasesAtHome = 0;
    for (int round = 1; round <= 5; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        flow.GotoHome().Forget();
        ASSERT_TRUE(RunUntil(
            host,
            [&] {
                return InScene(host, kHomeSceneName) && FullyShown(UIViewName::UISonglist) &&
                       FullyShown(UIViewName::UITopBar) && FullyShown(UIViewName::UIBottomBar);
            },
            30));
        host.RunFrame(1.0 / 60);
        EXPECT_EQ(nullptr, host.Runtime().Scenes().GetScene(kGameplaySceneName));
        EXPECT_EQ(nullptr, host.Runtime().Scenes().Persistent().Find("InSongHud"));
        const std::set<std::string> home = {std::string(UIViewName::UIMainBackground),
                                            std::string(UIViewName::UISonglist), std::string(UIViewName::UITopBar),
                                            std::string(UIViewName::UIBottomBar)};
        EXPECT_EQ(home, ShownViews());

        // The screen layer draws over the home scene's camera, once.
        Engine::Camera* ui = ScreenLayerCamera();
        Engine::GameObject* main = host.Runtime().Scenes().ActiveScene()->Find("Main Camera");
        ASSERT_NE(nullptr, ui);
        ASSERT_NE(nullptr, main);
        const auto& stack = main->GetComponent<Engine::Camera>()->Stack();
        EXPECT_EQ(1, std::count(stack.begin(), stack.end(), ui));
        EXPECT_EQ(Engine::CameraRenderType::Overlay, ui->RenderType());

        const std::size_t objects = CountObjects(host.Runtime().Scenes().Persistent());
        const std::size_t canvases = Engine::Canvas::All().size();
        if (round == 3) {
            objectsAtHome = objects;
            canvasesAtHome = canvases;
        } else if (round > 3) {
            EXPECT_EQ(objectsAtHome, objects);
            EXPECT_EQ(canvasesAtHome, canvases);
        }

        flow.PlaySong(CatalogueSong::Of(song), GameMode::Single);
        ASSERT_TRUE(RunUntil(host, [&] { return SongReady(host, round + 1); }, 30));
        // Long enough for the run's own prompts to open: going home closes them.
        for (int i = 0; i < 30; ++i) host.RunFrame(1.0 / 60);
        EXPECT_EQ(nullptr, host.Runtime().Scenes().GetScene(kHomeSceneName));
        EXPECT_EQ(Engine::CameraRenderType::Overlay, ui->RenderType()) << "the run draws the screens over its board";
    }
}

// A song started while home works through its queue (here before the first prompt is up) stops the pass: no home
// prompt opens over the song, and what was not handled opens the next time home shows.
TEST_F(HomeSceneTest, ASongStartedOverHomeStopsItsQueueAndLeavesTheRestForLater) {
    GameHost host(DriverOptions(), GameHost::Mode::Offscreen);
    ASSERT_TRUE(StartToFirstSong(host));
    CoreLoopContextFlow& flow = *host.Gameplay()->flow;
    ProcessingDataInHome::CreateRatingProcess();
    ProcessingDataInHome::CreateLevelUpgradeProcess(1);
    const auto queued = [](std::string_view id) {
        for (const auto& entry : UserDataAPI::Instance().Profile().GetProcessingDataInHomeOrdered())
            if (entry.processId == id) return true;
        return false;
    };

    flow.GotoHome().Forget();
    ASSERT_TRUE(RunUntil(host, [&] { return ShownViews().contains(std::string(UIViewName::UIBlockScreen)); }, 30));
    flow.PlaySong(CatalogueSong::Of(SongDataConfigAsset::Instance()->AllSongConfigs().front()), GameMode::Single);
    ASSERT_TRUE(RunUntil(host, [&] { return SongReady(host, 2); }, 30));
    for (int i = 0; i < 60; ++i) {
        host.RunFrame(1.0 / 60);
        ASSERT_FALSE(ShownViews().contains(std::string(UIViewName::UIRateUs)));
        ASSERT_FALSE(ShownViews().contains(std::string(UIViewName::UILevelFeatureReward)));
    }
    EXPECT_TRUE(queued(ProcessingDataInHome::LEVEL_UPGRADE));

    flow.GotoHome().Forget();
    EXPECT_TRUE(RunUntil(host, [&] { return FullyShown(UIViewName::UIRateUs); }, 30));
}

// A trial offer and the drag-speed scene due on the same return home: the offer stays up (loading the scene would
// hide every screen, the offer with them, and the offer is not queued any more), and the speed scene waits for a
// later pass.
TEST_F(HomeSceneTest, ATrialOfferIsNotHiddenByTheSpeedSceneQueuedBehindIt) {
    GameHost host(DriverOptions(), GameHost::Mode::Offscreen);
    ASSERT_TRUE(StartToFirstSong(host));
    CoreLoopContextFlow& flow = *host.Gameplay()->flow;
    ProcessingDataInHome::CreateTrialRewardProcess(SongDataConfigAsset::Instance()->AllSongConfigs().back()->songId, 0);
    ProcessingDataInHome::CreateTouchSencitivityProcess();

    flow.GotoHome().Forget();
    ASSERT_TRUE(RunUntil(host, [&] { return FullyShown(UIViewName::UITrialSongPopup); }, 30));
    for (int i = 0; i < 120; ++i) host.RunFrame(1.0 / 60);
    EXPECT_TRUE(FullyShown(UIViewName::UITrialSongPopup));
    EXPECT_EQ(nullptr, host.Runtime().Scenes().GetScene(GameUIManager::kTouchSensitivityScene));
    EXPECT_TRUE(UserDataAPI::Instance().Profile().TryGetProcessingDataInHome(ProcessingDataInHome::TOUCH_SENCITIVITY));
}

// The pass over the home queue holds the input blocker while it runs; however the pass ends, the blocker goes with
// it and the list takes touches again. Each way out here once left the blocker up for good.
TEST_F(HomeSceneTest, ThePassOverTheHomeQueueTakesItsBlockerDownOnEveryWayOut) {
    GameHost host(DriverOptions(), GameHost::Mode::Offscreen);
    ASSERT_TRUE(StartToFirstSong(host));
    CoreLoopContextFlow& flow = *host.Gameplay()->flow;
    flow.GotoHome().Forget();
    ASSERT_TRUE(RunUntil(host, [&] { return AtHome(host) && !Blocked(); }, 30));
    const auto rateUsShown = [] { return ShownViews().contains(std::string(UIViewName::UIRateUs)); };
    const auto passOver = [&] {
        auto* list = ShownViewOf<UISonglist>(UIViewName::UISonglist);
        return !Blocked() && (!list || !list->IsProcessingData());
    };

    {
        SCOPED_TRACE("the rating prompt hidden by name, not by its buttons");
        ProcessingDataInHome::CreateRatingProcess();
        ASSERT_TRUE(RunUntil(host, [&] { return FullyShown(UIViewName::UIRateUs); }, 5));
        EXPECT_TRUE(Blocked());
        GameUIManager::Instance()->HideViewByName(std::string(UIViewName::UIRateUs));
        EXPECT_TRUE(RunUntil(host, passOver, 2));
    }
    {
        // A paused song stops the game clock; the pass's short waits run on the wall clock.
        SCOPED_TRACE("the game clock standing still");
        Engine::Time::SetTimeScale(0);
        ProcessingDataInHome::CreateRatingProcess();
        const bool shown = RunUntil(host, rateUsShown, 3);
        Engine::Time::SetTimeScale(1);
        ASSERT_TRUE(shown);
        ASSERT_TRUE(RunUntil(host, [&] { return FullyShown(UIViewName::UIRateUs); }, 5));
        ShownViewOf<UIRateUs>(UIViewName::UIRateUs)->HideAndCallback();
        EXPECT_TRUE(RunUntil(host, passOver, 2));
    }
    {
        SCOPED_TRACE("the list destroyed while the prompt is up");
        ProcessingDataInHome::CreateRatingProcess();
        ASSERT_TRUE(RunUntil(host, [&] { return FullyShown(UIViewName::UIRateUs); }, 5));
        Engine::Destroy(&ShownViewOf<UISonglist>(UIViewName::UISonglist)->GetGameObject());
        EXPECT_TRUE(RunUntil(host, [&] { return !Blocked(); }, 2));
    }
}

}  // namespace
}  // namespace Cadenzo

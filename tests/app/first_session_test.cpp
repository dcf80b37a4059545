#include "app/game_host.h"
#include "engine/platform/app_events.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "game/catalogue/song_data_config_asset.h"
#include "game/flow/catalogue_song.h"
#include "game/flow/core_loop_context_flow.h"
#include "game/gameplay/game_core_logic.h"
#include "game/gameplay/ui_gameplay_module.h"
#include "game/navigation/context_ui_flow.h"
#include "game/navigation/game_ui_manager.h"
#include "game/navigation/ui_view_name.h"
#include "host_fixture.h"
#include "rhythm/module/game_state_control_module.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace Cadenzo {
namespace {

using RhythmTile::Module::GameState;
using Testing::ShownViews;

class FirstSessionTest : public Testing::HostTest {
protected:
    static const Engine::GameObject* PauseControl(GameHost& host) {
        const Engine::GameObject* hud = host.Runtime().Scenes().Persistent().Find("InSongHud");
        return hud ? hud->Find("Pause") : nullptr;
    }
    /// The board's disc that the pause control lies on.
    static const Engine::GameObject* PauseDisc(GameHost& host) {
        return host.Runtime().Scenes().ActiveScene()->Find("ThemeBoard/ThemeBoard/PauseButton");
    }
    static Engine::GameObject* HandHint(GameHost& host, const char* part = nullptr) {
        Engine::GameObject* hud = host.Runtime().Scenes().Persistent().Find("InSongHud");
        return hud ? hud->Find(std::string("InGameHud/HandHint") + (part ? std::string("/") + part : "")) : nullptr;
    }
    /// Plays `song` in `mode` as the song of load number `loads`.
    static bool Play(GameHost& host, const SongConfig& song, GameMode mode, int loads) {
        host.Gameplay()->flow->PlaySong(CatalogueSong::Of(&song), mode);
        return RunUntil(host, [&] { return SongReady(host, loads); }, 30);
    }
    /// The single hand shows in single mode and the two figures' hands in duet; the group lies just under the
    /// board's miss sensor, below the figures.
    static void ExpectHands(GameHost& host, bool duet) {
        Engine::GameObject *group = HandHint(host), *single = HandHint(host, "Single"), *dual = HandHint(host, "Dual");
        ASSERT_TRUE(group && single && dual);
        EXPECT_EQ(!duet, single->ActiveSelf());
        EXPECT_EQ(duet, dual->ActiveSelf());
        const Engine::GameObject* sensor = host.Runtime().Scenes().ActiveScene()->Find("Board/BottomGameCheckDeath");
        ASSERT_NE(nullptr, sensor);
        const float sensorY = sensor->GetTransform().Position().y;
        EXPECT_NEAR((sensorY - 0.2f) * 192, group->GetTransform().EnsureRect().anchoredPosition.y, 0.5f);
    }
};

// A new player goes from start-up, through one loading screen, straight into the tutorial song: it has no pause
// control, nor the board's disc under it, and leaving the program during it opens no pause screen. The next songs
// have the control on its disc, and each mode its own hand hint.
TEST_F(FirstSessionTest, TheTutorialSongAloneHasNoPauseControlAndEachModeItsHand) {
    GameHost host(DriverOptions(), GameHost::Mode::Offscreen);
    ASSERT_TRUE(StartToFirstSong(host));
    EXPECT_EQ(-1, LogIndexOf("UILoading is Showed")) << "the start-up alone opens the loading screen";
    ExpectHands(host, false);
    const Engine::GameObject* pause = PauseControl(host);
    ASSERT_NE(nullptr, pause);
    EXPECT_FALSE(pause->ActiveInHierarchy());
    const Engine::GameObject* disc = PauseDisc(host);
    ASSERT_NE(nullptr, disc);
    EXPECT_FALSE(disc->ActiveInHierarchy());

    auto* module = host.Runtime().Scenes().ActiveScene()->FindObjectOfType<UIGameplayModule>();
    ASSERT_NE(nullptr, module);
    module->OnSwipeTextDragged();
    host.RunFrame(1.0 / 60);
    ASSERT_EQ(GameState::Playing, host.Gameplay()->coreLogic->GameStateControl()->GetGameState());
    Engine::AppEvents::SetPaused(true);
    for (int i = 0; i < 30; ++i) host.RunFrame(1.0 / 60);
    Engine::AppEvents::SetPaused(false);
    EXPECT_FALSE(ShownViews().contains(std::string(UIViewName::UIPause)));

    const auto& songs = SongDataConfigAsset::Instance()->AllSongConfigs();
    ASSERT_TRUE(Play(host, *songs.front(), GameMode::Single, 2));
    pause = PauseControl(host);
    ASSERT_NE(nullptr, pause);
    EXPECT_TRUE(pause->ActiveInHierarchy());
    disc = PauseDisc(host);
    ASSERT_NE(nullptr, disc);
    EXPECT_TRUE(disc->ActiveInHierarchy());
    ExpectHands(host, false);

    const auto duetSong = std::ranges::find_if(songs, [](const auto& s) { return s->HasDataAtMode(GameMode::Duet); });
    ASSERT_NE(songs.end(), duetSong);
    ASSERT_TRUE(Play(host, **duetSong, GameMode::Duet, 3));
    ExpectHands(host, true);
}

// The first song after the tutorial teaches two tiles, one card after the other: the drag-sensitivity prompt waits
// for the second card to close instead of opening under it in the moment between the two.
TEST_F(FirstSessionTest, TheSensitivityPromptWaitsForTheLastTutorialCard) {
    GameHost host(DriverOptions(), GameHost::Mode::Offscreen);
    ASSERT_TRUE(StartToFirstSong(host));
    ASSERT_TRUE(Play(host, *SongDataConfigAsset::Instance()->AllSongConfigs().front(), GameMode::Single, 2));
    const std::string card(UIViewName::UITutorialPopup), prompt(UIViewName::UITouchSensitivity2);
    bool promptUnderACard = false;
    for (int shown = 1; shown <= 2; ++shown) {
        ASSERT_TRUE(RunUntil(
            host,
            [&] {
                promptUnderACard = promptUnderACard || ShownViews().contains(prompt);
                return Testing::FullyShown(card);
            },
            5))
            << "card " << shown;
        GameUIManager::Instance()->HideViewByName(card);
    }
    EXPECT_FALSE(promptUnderACard);
    EXPECT_TRUE(RunUntil(host, [&] { return ShownViews().contains(prompt); }, 5));
}

// Home reached from the tutorial song, without the returning player's way in, has its tabs set up: Event and a
// Shop without packs or features stay locked.
TEST_F(FirstSessionTest, HomeAfterTheTutorialSongHasItsTabsLocked) {
    GameHost host(DriverOptions(), GameHost::Mode::Offscreen);
    ASSERT_TRUE(StartToFirstSong(host));
    host.Gameplay()->flow->GotoHome().Forget();
    ASSERT_TRUE(RunUntil(host, [&] { return AtHome(host); }, 30));
    GameUIManager* router = GameUIManager::Instance();
    ASSERT_TRUE(router && router->ContextUIFlow);
    EXPECT_TRUE(router->ContextUIFlow->IsMenuItemTypeLocked(BottomMenuItemType::Event));
    router->ContextUIFlow->SetCurrentMenuItemType(BottomMenuItemType::Event);
    EXPECT_NE(BottomMenuItemType::Event, router->ContextUIFlow->CurrentMenuItemType());
}

}  // namespace
}  // namespace Cadenzo

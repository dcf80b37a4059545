#include "app/game_host.h"
#include "app/gameplay_scene.h"
#include "engine/platform/platform_events.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "game/gameplay/game_core_logic.h"
#include "game/gameplay/start_hint.h"
#include "game/gameplay/ui_gameplay_module.h"
#include "game/navigation/game_ui_manager.h"
#include "game/navigation/ui_view_name.h"
#include "host_fixture.h"
#include "rhythm/module/game_state_control_module.h"

#include <gtest/gtest.h>

namespace Cadenzo {
namespace {

using RhythmTile::Module::GameState;
using Testing::FullyShown;

// The start hint reads every finger on the screen. While the song waits for its drag, a drag over the pause popup
// or the calibration scene opened from it must leave the song paused beneath them, not play it unseen.
class CoveredSongDragTest : public Testing::HostTest {
protected:
    static void DragAcrossTheScreen(GameHost& host) {
        auto& pointer = host.Events().Collector();
        const glm::vec2 size = Engine::Canvas::RenderSize();
        glm::vec2 at{size.x / 2, size.y * 0.7f};
        pointer.FingerDown(7, at);
        host.RunFrame(1.0 / 60);
        for (int i = 0; i < 4; ++i) {
            at += glm::vec2(10, -40);
            pointer.FingerMove(7, at);
            host.RunFrame(1.0 / 60);
        }
        pointer.FingerUp(7, at);
        for (int i = 0; i < 30; ++i) host.RunFrame(1.0 / 60);
    }
    static GameState SongState(GameHost& host) {
        return host.Gameplay()->coreLogic->GameStateControl()->GetGameState();
    }
};

TEST_F(CoveredSongDragTest, ADragOverThePausePopupOrTheCalibrationSceneLeavesTheSongPaused) {
    GameHost host(DriverOptions(), GameHost::Mode::Offscreen);
    ASSERT_TRUE(StartToFirstSong(host));
    Engine::Scene* scene = host.Runtime().Scenes().ActiveScene();
    auto* module = scene->FindObjectOfType<UIGameplayModule>();
    const StartHint* hint = scene->FindObjectOfType<StartHint>();
    ASSERT_NE(nullptr, module);
    ASSERT_TRUE(hint && hint->TakesDrag());
    // The player sees the hint: the swinging hand on the in-song screen.
    const Engine::GameObject* hud = host.Runtime().Scenes().Persistent().Find("InSongHud");
    const Engine::GameObject* hand = hud ? hud->Find("InGameHud/HandHint") : nullptr;
    ASSERT_NE(nullptr, hand);
    EXPECT_TRUE(hand->ActiveInHierarchy());

    module->PauseGame();
    ASSERT_TRUE(RunUntil(host, [] { return FullyShown(UIViewName::UIPause); }, 5));
    EXPECT_FALSE(hint->TakesDrag());
    DragAcrossTheScreen(host);
    EXPECT_EQ(GameState::Paused, SongState(host));
    EXPECT_TRUE(FullyShown(UIViewName::UIPause));

    // The popup's calibration button: the popup goes and the scene opens over the paused song.
    GameUIManager* router = GameUIManager::Instance();
    ASSERT_NE(nullptr, router);
    router->HideViewByName(std::string(UIViewName::UIPause));
    router->ShowTouchSensitivityScene([] {}).Forget();
    ASSERT_TRUE(RunUntil(
        host,
        [&] {
            return host.Runtime().Scenes().GetScene(GameUIManager::kTouchSensitivityScene) &&
                   !Testing::ShownViews().contains(std::string(UIViewName::Loading));
        },
        10));
    EXPECT_FALSE(hint->TakesDrag());
    DragAcrossTheScreen(host);
    EXPECT_EQ(GameState::Paused, SongState(host));

    // Once nothing covers the song, the same drag starts it.
    router->HideTouchSensitivityScene().Forget();
    ASSERT_TRUE(RunUntil(host, [&] { return hint->TakesDrag(); }, 10));
    DragAcrossTheScreen(host);
    EXPECT_EQ(GameState::Playing, SongState(host));
    EXPECT_FALSE(hand->ActiveInHierarchy());
}

}  // namespace
}  // namespace Cadenzo

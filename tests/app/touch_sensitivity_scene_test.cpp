/*
 * Runs the touch-sensitivity scene on top of a bare Home scene and steps it in fixed 1/60 s
 * frames. Drags go in through the controller's OnTouchMove and value changes through the widget's
 * buttons; the effects are read back from the play state, the song time and the figures'
 * positions. The value being tried sits in the flow object shared with the scene, the saved one in
 * the UserDataSetting singleton. A test calls Open first, because the accessors look up objects
 * that exist while the scene is loaded.
 */
#include "app/touch_sensitivity_scene.h"

#include "engine/physics/collider_2d.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "game/board/board_geometry.h"
#include "game/board/player_controller.h"
#include "game/board/player_movement.h"
#include "game/board/tile_base.h"
#include "game/calibration/touch_sensitive_for_ts_scene.h"
#include "game/calibration/touch_sensitivity_controller.h"
#include "game/calibration/touch_sensitivity_flow.h"
#include "game/calibration/touch_sensitivity_ui_module.h"
#include "game/flow/profile_run.h"
#include "game/gameplay/game_mode_config.h"
#include "game/navigation/game_ui_manager.h"
#include "game/player/player_data_fixture.h"
#include "rhythm/core/rhythm_core.h"
#include "rhythm/module/game_state_control_module.h"

#include <cmath>

namespace Cadenzo {
namespace {

using RhythmTile::Module::GameState;

// The scene as the router loads it, on top of another; the test play driven through the rules' drag handler.
struct CalibrationScene : Testing::PlayerDataTest {
    Engine::Runtime runtime;
    std::shared_ptr<GameModeConfig> modeConfig = GameModeConfig::Load();
    std::shared_ptr<TouchSensitivityFlow> flow = std::make_shared<TouchSensitivityFlow>();

    void SetUp() override {
        PlayerDataTest::SetUp();
        runtime.GetScheduler().MakeCurrent();  // the frames below drive the waits
        StartUp();
        // 1.5 is the single-mode factor and 2.0 the duet one. The tests work out their expected
        // distances from these numbers, so a change here has to be carried through to them.
        UserDataSetting::Instance().TryToSetDefaultTouchSencitivity(1.5f, 2.0f);  // defaults, not the player's
        runtime.Scenes().Register("Home", [](Engine::Scene&) {});
        runtime.Scenes().LoadSceneAsync("Home");
        Frames(2);
        RegisterTouchSensitivityScene(runtime.Scenes(), modeConfig, nullptr, flow);
    }
    void TearDown() override {
        runtime.Shutdown();
        PlayerDataTest::TearDown();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) runtime.RunFrame(1.0 / 60);
    }
    void Seconds(double s) { Frames(static_cast<int>(std::lround(s * 60))); }
    void Open(GameMode mode) {
        flow->SetGameMode(mode);
        runtime.Scenes().LoadSceneAsync(GameUIManager::kTouchSensitivityScene, Engine::LoadSceneMode::Additive);
        Frames(10);
    }
    Engine::Scene& Scene() { return *runtime.Scenes().GetScene(GameUIManager::kTouchSensitivityScene); }
    TouchSensitiveForTSScene& Widget() {
        return *runtime.Scenes()
                    .Persistent()
                    .Find("TouchSensitivityScreen/TouchSensitivityUI/Panel/Sensitivity")
                    ->GetComponent<TouchSensitiveForTSScene>();
    }
    // The widget holds the controller weakly. The pointer returned here should stay a temporary: a
    // test that keeps it would keep the controller alive after the unload.
    std::shared_ptr<TouchSensitivityController> Controller() { return Widget()._touchSensitivityController.lock(); }
    GameState State() { return Controller()->GameStateControl()->GetGameState(); }
    float SongTime() { return Controller()->RhythmCore()->CurrentTime(); }
    PlayerController& Figure(int index) {
        std::vector<PlayerController*> figures;
        // The flag takes in inactive objects too; without it the second figure could not be found
        // in single mode, where it is switched off.
        Scene().Find("Board")->GetComponentsInChildren<PlayerController>(figures, true);
        return *figures.at(static_cast<std::size_t>(index));
    }
    float X(int index) { return Figure(index).GetTransform().Position().x; }
};

TEST_F(CalibrationScene, TheFirstDragStartsTheChartAndMovesByTheTriedValue) {
    Open(GameMode::Single);
    ASSERT_NE(Controller(), nullptr);
    EXPECT_EQ(State(), GameState::Paused);
    EXPECT_FLOAT_EQ(SongTime(), TouchSensitivityController::TIME_TO_START_GAME);
    EXPECT_FALSE(Figure(1).GetGameObject().ActiveSelf()) << "one figure in single mode";
    EXPECT_NEAR(Figure(0).GetTransform().Position().y, BoardGeometry::Shared().figureLineY, 1e-4f)
        << "the installed scene puts the figures on the track's centroid line";
    int started = 0;
    Controller()->OnStartGame.Add([&started] { ++started; });

    ASSERT_TRUE(Widget()._touchSencitiveVFX->ActiveSelf()) << "the hint shows until play starts";
    const float centre = X(0);
    Controller()->OnTouchMove(Figure(0), {0.2f, 0, 0});
    EXPECT_EQ(State(), GameState::Playing);
    EXPECT_FALSE(Widget()._touchSencitiveVFX->ActiveSelf());
    EXPECT_NEAR(X(0), centre + 0.2f * 1.5f, 1e-4f) << "the saved value, copied as the one being tried";
    Controller()->OnTouchMove(Figure(0), {0.1f, 0, 0});
    EXPECT_EQ(started, 1) << "further drags only move the figure";

    // An upward flick above the threshold is a swipe, not a move.
    const float before = X(0);
    // The 0.3 sideways part would move the figure by 0.45, but a y one unit past the threshold
    // makes the whole drag a swipe and x stays put.
    Controller()->OnTouchMove(Figure(0), {0.3f, modeConfig->touchConfig.swipeSencitive + 1, 0});
    EXPECT_FLOAT_EQ(X(0), before);
    Seconds(1.5);
    EXPECT_GT(SongTime(), 0.f) << "the chart plays";
}

TEST_F(CalibrationScene, AChangeRewindsPausedWithTheFiguresCentredAndTheNextDragUsesIt) {
    Open(GameMode::Duet);
    EXPECT_TRUE(Figure(1).GetGameObject().ActiveSelf()) << "two figures in duet";
    EXPECT_TRUE(Widget().isDuetSencitive);
    const float centre = X(1);
    Controller()->OnTouchMove(Figure(1), {0.1f, 0, 0});
    Seconds(2);
    ASSERT_EQ(State(), GameState::Playing);

    Widget().OnPlusBtnClick();
    EXPECT_EQ(State(), GameState::Paused);
    EXPECT_FLOAT_EQ(SongTime(), TouchSensitivityController::TIME_TO_START_GAME);
    EXPECT_FLOAT_EQ(X(1), centre);
    // The rewind must also clear the notes' completed marks, or the replay would begin with notes
    // that already count as played.
    for (int i = 0; i < Controller()->RhythmCore()->Notes().Count(); ++i)
        EXPECT_FALSE(dynamic_cast<RhythmTile::ExternalModule::NoteData&>(*Controller()->RhythmCore()->GetNoteAt(i))
                         .IsNoteCompleted());
    // One press adds 0.1. The flow carries the 2.1 while the player's setting keeps 2.0 until it
    // is applied, and the drag below moves the figure by 0.1 × 2.1 = 0.21.
    EXPECT_FLOAT_EQ(flow->DragSencitiveDuet(), 2.1f);
    EXPECT_FLOAT_EQ(UserDataSetting::Instance().TouchDuetSencitive(), 2.0f) << "tried, not saved";

    Controller()->OnTouchMove(Figure(1), {0.1f, 0, 0});
    EXPECT_EQ(State(), GameState::Playing);
    EXPECT_NEAR(X(1), centre + 0.1f * 2.1f, 1e-4f);
}

TEST_F(CalibrationScene, TheChartLoopsByItselfAndNoRestartOutlivesTheScene) {
    Open(GameMode::Single);
    Controller()->OnTouchMove(Figure(0), {0.1f, 0, 0});
    Seconds(1);
    Controller()->FinishGame(true);
    // The song is at about 0 after the first second, so 0.3 s into the wait the old play shows
    // about 0.3. Another 0.3 s passes the 500 ms mark by 0.1 s, which puts the restarted song near
    // -0.9.
    Seconds(0.3);
    EXPECT_GT(SongTime(), 0.f) << "still the old play during the 500 ms";
    Seconds(0.3);
    EXPECT_EQ(State(), GameState::Playing);
    EXPECT_LT(SongTime(), 0.f) << "restarted from -1 s without a drag";

    // A value change cancels a pending restart; unloading cancels it too.
    Controller()->FinishGame(true);
    Widget().OnMinusBtnClick();
    Seconds(1);
    EXPECT_EQ(State(), GameState::Paused);
    Controller()->FinishGame(true);
    // Weak, so the test itself does not hold the controller; expiry then shows that the pending
    // restart does not hold it either.
    std::weak_ptr<TouchSensitivityController> controller = Controller();
    runtime.Scenes().UnloadScene(GameUIManager::kTouchSensitivityScene);
    Seconds(1);
    EXPECT_EQ(runtime.Scenes().GetScene(GameUIManager::kTouchSensitivityScene), nullptr);
    // The screen hangs in the persistent scene, which the unload leaves standing, so it has to be
    // removed separately.
    EXPECT_EQ(runtime.Scenes().Persistent().Find("TouchSensitivityScreen"), nullptr);
    EXPECT_TRUE(controller.expired());
    EXPECT_EQ(Engine::Time::TimeScale(), 1);
}

// The last tile at the bottom ends the play and the chart starts again by itself, unless the value changes while
// that end is waited out: then it stays paused for the next drag.
TEST_F(CalibrationScene, TheLastTileLoopsTheChartUnlessTheValueChangesMeanwhile) {
    Open(GameMode::Single);
    const int count = Controller()->RhythmCore()->Notes().Count();
    // Steps frame by frame, for at most 30 s of play, until the last tile is on the track, then
    // reports the contact itself instead of waiting for the tile to fall. The ASSERT macros return
    // from the enclosing function, so the lambda must return void.
    auto lastTileAtTheBottom = [&] {
        TileBase* last = nullptr;
        for (int frame = 0; frame < 60 * 30 && !last; ++frame) {
            Frames(1);
            std::vector<TileBase*> tiles;
            Scene().Find("Track")->GetComponentsInChildren<TileBase>(tiles);
            // The last tile is the one whose index reaches the note count, which a zero-based
            // index would not do.
            for (TileBase* tile : tiles)
                if (tile->GetNoteData() && tile->GetNoteData()->Index() >= count) last = tile;
        }
        ASSERT_NE(last, nullptr) << "the last tile comes";
        auto* collider = last->GetGameObject().GetComponentInChildren<Engine::Collider2D>();
        ASSERT_NE(collider, nullptr);
        Controller()->OnTileContactBottom(*collider);
    };
    // The second pass starts where the first ends, with the chart already running again, so its
    // opening drag just moves the figure.
    for (bool change : {false, true}) {
        SCOPED_TRACE(change ? "changed" : "unchanged");
        Controller()->OnTouchMove(Figure(0), {0.1f, 0, 0});
        lastTileAtTheBottom();
        if (change) Widget().OnPlusBtnClick();
        // Even a restart with no wait would have the song at about -1 + 1.2 = 0.2 s, so both
        // passes must read under 0.5 s.
        Seconds(1.2);
        EXPECT_EQ(State(), change ? GameState::Paused : GameState::Playing);
        EXPECT_LT(SongTime(), 0.5f) << "back at the start";
    }
}

// Apply saves the value on show even when it was not changed, and from then on it is the player's own: start-up
// no longer replaces it with the remote default. Only the calibrated mode's value is touched.
TEST_F(CalibrationScene, ApplyWithoutAChangeMakesTheShownValueThePlayers) {
    Open(GameMode::Duet);
    std::vector<TouchSensitivityUIModule*> modules;
    runtime.Scenes().Persistent().Find("TouchSensitivityScreen")->GetComponentsInChildren(modules);
    ASSERT_EQ(modules.size(), 1u);
    ProfileRun profile;  // the game's drag factors come from the saved settings
    ITouchSensitivitySource::SetCurrent(&profile);
    modules[0]->ApplyTouchSencitive();
    // The current source is a plain pointer to a local object, so it is cleared before that object
    // goes out of scope.
    ITouchSensitivitySource::SetCurrent(nullptr);
    const UserDataSetting& setting = UserDataSetting::Instance();
    EXPECT_TRUE(setting.IsTouchSencitivityDuetSeted());
    EXPECT_FALSE(setting.IsTouchSencitivityNormalSeted());
    EXPECT_FLOAT_EQ(setting.TouchDuetSencitive(), 2.0f);
    EXPECT_FLOAT_EQ(modeConfig->touchConfig.dragSencitiveDuet, 2.0f) << "the game's drag factors follow";
    EXPECT_FALSE(flow->dragSencitiveDuet || flow->dragSencitiveNormal);
}

}  // namespace
}  // namespace Cadenzo

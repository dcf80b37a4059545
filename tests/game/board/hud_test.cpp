// The in-song widgets against a run's counters: the multiplier bar's full-bar sequence, the banner's looks, the
// hearts row, the star bar and the hand hint.

#include "engine/graphics/camera.h"
#include "engine/graphics/renderer.h"
#include "engine/platform/paths.h"
#include "engine/platform/window.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/visual_state_switcher.h"
#include "game/board/hud/game_heart_group_ui.h"
#include "game/board/hud/in_game_hud.h"
#include "game/board/hud/progressbar_gameplay.h"
#include "game/board/hud/progressbar_multipler.h"
#include "game/board/hud/ui_in_game_hand_tutorial.h"
#include "game/board/hud/ui_streak_new_ui.h"
#include "game/config/firebase_config.h"
#include "game/flow/song_session_context.h"
#include "game/gameplay/game_stats.h"
#include "game/gameplay/score_mode_config.h"
#include "game/style/palette.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Cadenzo {
namespace {

// A bare scene plus one song run for the widgets to read. `source` captures `this`, so a HudWorld
// must not be copied or moved. It asks for the run on each call, so it follows a replaced `run`.
struct HudWorld {
    Engine::Runtime runtime;
    Engine::Scene* scene = nullptr;
    std::unique_ptr<SongSessionContext> run = std::make_unique<SongSessionContext>(nullptr);
    HudRun source = [this] { return run.get(); };

    HudWorld() {
        runtime.Scenes().Register("Hud", [](Engine::Scene&) {});
        runtime.Scenes().LoadSceneAsync("Hud");
        Frames(2);
        scene = runtime.Scenes().ActiveScene();
    }
    // Shuts the scene down before the members go, so the widgets stop while the run they read
    // still exists.
    ~HudWorld() { runtime.Shutdown(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) runtime.RunFrame(1.0 / 60);
    }
    GameStats& Stats() { return run->GetGameStats(); }
};

TEST(HudMultiplierBar, RiseFillsHoldsThenDropsAndStreaksWaitMeanwhile) {
    HudWorld world;
    auto& o = world.scene->CreateObject("Bar");
    auto& fill = o.CreateChild("Fill").AddComponent<Engine::Image>();
    auto& text = o.CreateChild("Text").AddComponent<Engine::Label>();
    auto& x = o.CreateChild("X").AddComponent<Engine::Label>();
    auto& bar = o.AddComponent<ProgressbarMultipler>();
    bar.Setup(fill, text, x, world.source);
    world.Stats().SetStreakReachNextMultiplier(4);
    bar.Init();
    EXPECT_EQ(text.Text(), "1");
    world.Stats().AddStreak();
    // Two streaks of the four needed make the 0.5 expected below.
    world.Stats().AddStreak();
    world.Frames(12);  // 0.2 s, past the 0.15 s fill
    EXPECT_NEAR(fill.fillAmount, 0.5f, 1e-4);

    world.Stats().SetStreakReachNextMultiplier(6);
    world.Stats().SetStreakByMultiplier(0);  // a streak change while the sequence runs does not move the bar
    world.Stats().SetMultiplier(2);
    // Checked before any frame runs: the lock is taken inside SetMultiplier itself, not in a later
    // update.
    EXPECT_TRUE(bar.LockFill());
    world.Stats().AddStreak();  // 1 of 6
    world.Frames(10);           // 0.17 s: full
    // The real progress is already 1 / 6 here, so a full bar shows that the sequence keeps the new
    // streak out.
    EXPECT_NEAR(fill.fillAmount, 1.f, 1e-4);
    EXPECT_EQ(text.Text(), "1");  // the text changes after the hold
    world.Frames(12);             // 0.37 s: the hold is over, the bar drops to the new progress
    world.Frames(2);
    EXPECT_FALSE(bar.LockFill());
    // The streak added during the lock was not lost; it appears as 1 of 6 once the bar is
    // released.
    EXPECT_NEAR(fill.fillAmount, 1.f / 6, 1e-3);
    EXPECT_EQ(text.Text(), "2");

    world.Stats().SetMultiplier(1);  // a drop is shown at once
    EXPECT_EQ(text.Text(), "1");
}

TEST(HudStreakBanner, LooksAreChosenByClampedMultiplier) {
    HudWorld world;
    auto& banner = world.scene->CreateObject("Banner").AddComponent<UIStreakNewUI>();
    // An empty list gives null, so a caller has to check the result.
    EXPECT_EQ(banner.LookFor(3), nullptr);
    for (int m = 1; m <= 5; ++m) banner.streakDatas.push_back({m, std::nullopt});
    // 9 is brought down to 5 and 0 up to 1 before the look is searched.
    EXPECT_EQ(banner.LookFor(9)->multiplier, 5);
    EXPECT_EQ(banner.LookFor(0)->multiplier, 1);
    EXPECT_EQ(banner.LookFor(3)->multiplier, 3);
    // The lower limit is 1 and not the smallest listed multiplier, otherwise the look for 2 would
    // come back.
    banner.streakDatas = {{2, std::nullopt}, {4, std::nullopt}};
    EXPECT_EQ(banner.LookFor(1), nullptr);  // clamped to 1, which has no look
}

TEST(HudHearts, LostHeartsTurnOffFromTheLastAndZeroHidesTheRow) {
    HudWorld world;
    auto& row = world.scene->CreateObject("Hearts");
    auto& rowStates = row.AddComponent<Engine::VisualStateSwitcher>();
    rowStates.AddState("One");
    rowStates.AddState("Many");
    auto& hearts = row.AddComponent<GameHeartGroupUI>();
    // The factory makes one icon under the given parent. Each needs the states "On" and "Off", and
    // the row needs "One" and "Many", because the widget switches by these names.
    hearts.Setup(
        [](Engine::GameObject& parent) -> Engine::VisualStateSwitcher& {
            auto& s = parent.CreateChild("Heart").AddComponent<Engine::VisualStateSwitcher>();
            s.AddState("On");
            s.AddState("Off");
            return s;
        },
        rowStates, world.source);
    world.run->GetGameMeta().SetHeartCount(3);
    hearts.Init(3);
    EXPECT_EQ(rowStates.CurrentState(), "Many");
    // No frame runs between this and the checks, so the row must react to the change at once. Two
    // of three hearts are left, so only the last icon is off.
    world.run->GetGameMeta().ReduceHeartCount(1);
    EXPECT_EQ(hearts.Icon(0)->CurrentState(), "On");
    EXPECT_EQ(hearts.Icon(1)->CurrentState(), "On");
    EXPECT_EQ(hearts.Icon(2)->CurrentState(), "Off");
    EXPECT_EQ(rowStates.CurrentState(), "Many");
    // The run still has two hearts here; the row takes its size from the argument alone.
    hearts.Init(1);
    EXPECT_EQ(rowStates.CurrentState(), "One");
    // The spare icon is kept and hidden, so Icon(1) can still be read after the row shrinks.
    EXPECT_FALSE(hearts.Icon(1)->GetGameObject().ActiveSelf());
    hearts.Init(0);
    EXPECT_FALSE(row.ActiveSelf());
}

// Remembers the last value it was given and ignores the second argument.
struct Star final : IStarToggle {
    bool on = false;
    void SetActiveToggle(bool value, bool) override { on = value; }
};

TEST(HudStarBar, SectionsFillByStepAndRepeatedPointsDoNotDivideByZero) {
    HudWorld world;
    auto& fill = world.scene->CreateObject("Fill").AddComponent<Engine::Image>();
    Star stars[3];
    auto& bar = fill.GetGameObject().AddComponent<ProgressbarGameplay>();
    bar.Setup(&fill, {&stars[0], &stars[1], &stars[2]});
    bar.Init();
    // The repeated 4 makes a section of zero width, where a plain division by 4 - 4 would give a
    // step that is not finite.
    bar.SetProgressMap(0, {4, 4, 10});
    for (const auto& s : bar.Steps()) EXPECT_TRUE(std::isfinite(s.stepVal));
    bar.UpdateProgress(2);
    // Halfway to the first point at 4 the fill must be 1/12, not the 1/6 that three equal linear
    // sections would give.
    EXPECT_NEAR(fill.fillAmount, 1.f / 12, 1e-5);
    bar.UpdateProgress(11);  // past the last point: nothing
    EXPECT_NEAR(fill.fillAmount, 1.f / 12, 1e-5);
    // Each call lights the next star in order, whatever the progress is; it still stands at 2
    // here.
    bar.ReachStarPoint();
    bar.ReachStarPoint();
    EXPECT_TRUE(stars[0].on && stars[1].on && !stars[2].on);
}

TEST(HudHandHint, SwingsWhileShownAndStopsWhenHidden) {
    HudWorld world;
    auto& root = world.scene->CreateObject("Hint");
    auto& hand = root.CreateChild("Hand");
    hand.GetTransform().SetLocalPosition({0, 7, 0});
    // Hidden while the component is added and its values are set, so that showing it below starts
    // the swing with the final range and duration.
    root.SetActive(false);
    auto& hint = root.AddComponent<UIInGameHandTutorial>();
    hint.SetHand(hand);
    hint.leftValue = -100;
    hint.rightValue = 100;
    hint.duration = 0.5f;
    root.SetActive(true);
    world.Frames(15);  // 0.25 s: halfway
    // -100 to 100 in 0.5 s passes 0 at 0.25 s. At an even pace that is about 6.7 per frame, so the
    // tolerance of 15 allows roughly two frames of lag.
    EXPECT_NEAR(hand.GetTransform().LocalPosition().x, 0.f, 15.f);
    world.Frames(30);  // 0.75 s: on the way back
    EXPECT_NEAR(hand.GetTransform().LocalPosition().x, 0.f, 15.f);
    // The swing moves x only; the y set at the start has to survive it.
    EXPECT_EQ(hand.GetTransform().LocalPosition().y, 7.f);
    root.SetActive(false);
    // Hiding the object stops the swing at once, with no frame in between.
    EXPECT_FALSE(hint.IsSwinging());
}

}  // namespace
}  // namespace Cadenzo

namespace Cadenzo {
namespace {

// Created once on first use and released from its owner, so it lives until the process ends. A
// failed creation leaves null and is not tried again; the test asserts on that.
Engine::Window* HudWindow() {
    static std::string error;
    static Engine::Window* window =
        Engine::Window::Create({.width = 270, .height = 480, .hidden = true}, error).release();
    return window;
}

TEST(HudPicture, HeartsMultiplierAndBannerOnTheCanvas) {
    Engine::Window* window = HudWindow();
    ASSERT_NE(window, nullptr);
    Engine::Paths::Configure({});
    const glm::ivec2 size{540, 960};
    HudWorld world;
    // Declared after `world`, so it is destroyed before the runtime it refers to.
    Engine::Renderer renderer(world.runtime, *window, size);
    Engine::Canvas::SetRenderSize(glm::vec2(size));
    auto& cameraObject = world.scene->CreateObject("UICamera");
    // Centred at (270, 480) with a half height of 480, the camera covers 0 to 960 in y, so one
    // canvas unit is one pixel.
    cameraObject.GetTransform().SetLocalPosition({size.x / 2.f, size.y / 2.f, -10});
    auto& camera = cameraObject.AddComponent<Engine::Camera>();
    camera.SetOrthographicSize(size.y / 2.f);
    camera.SetBackground(Style::Ink);
    auto& canvas = world.scene->CreateObject("Canvas");
    canvas.AddComponent<Engine::Canvas>();
    Engine::Stretch(canvas);

    // Clears an instance left from before. Both configs are in place before the widgets are built.
    ScoreModeConfig::ResetInstance();
    ScoreModeConfig::SetInstance(ScoreModeConfig::Load());
    FirebaseConfig::SetInstance(std::make_shared<FirebaseConfig>());  // the banner style is on by default
    InGameHud hud = InGameHud::Build(canvas, world.source, {});
    world.run->GetGameMeta().SetHeartCount(2);
    hud.hearts->Init(2);
    world.Stats().SetStreakReachNextMultiplier(4);
    hud.multiplier->Init();
    // Four of four fills the bar. The new goal, the reset count and multiplier 2 then start the
    // rise, and one more streak leaves 1 of 8.
    for (int i = 0; i < 4; ++i) world.Stats().AddStreak();
    world.Stats().SetStreakReachNextMultiplier(8);
    world.Stats().SetStreakByMultiplier(0);
    world.Stats().SetMultiplier(2);
    world.Stats().AddStreak();
    // Half a second is longer than the whole rise sequence, so the next multiplier starts from a
    // settled bar.
    world.Frames(30);
    world.Stats().SetMultiplier(3);
    world.run->GetGameMeta().ReduceHeartCount(1);
    // The picture is taken 0.2 s into the second rise, soon after the 0.15 s fill has ended.
    world.Frames(12);
    std::string error;
    std::filesystem::create_directories("pictures");
    // The image is not compared with anything; the test needs only that it is written and that the
    // lost heart is off.
    ASSERT_TRUE(renderer.Screenshot("pictures/board_hud.png", error)) << error;
    EXPECT_EQ(hud.hearts->Icon(1)->CurrentState(), "Off");
    // Closes the widgets before the configs are reset. The HudWorld destructor calls Shutdown
    // again, so a second call has to stay harmless.
    world.runtime.Shutdown();
    FirebaseConfig::ResetInstance();
    ScoreModeConfig::ResetInstance();
}

}  // namespace
}  // namespace Cadenzo

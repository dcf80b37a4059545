/*
 * Checks easing curves, tweens, sequences and keyed clips against values worked out by hand. The
 * fixture loads an empty scene and advances the runtime in fixed 1/60 s frames, so an expected
 * value follows from a frame count: 30 frames are half a second. Where a finish is checked, a
 * frame more than needed is run so that rounding cannot leave it just short. Goto, Sample and
 * Advance set or step an animation directly when an exact time matters.
 */
#include "engine/animation/clip_player.h"
#include "engine/animation/easing.h"
#include "engine/animation/tween.h"
#include "engine/scene/runtime.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas_group.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(Easing, CurvesHitTheirKnownValues) {
    struct Case {
        Ease ease;
        float t, expected;
    };
    // The values follow from the curve formulas: InOutCubic at 0.25 is 4 × 0.25³ = 0.0625, and
    // OutQuad at 0.5 is 1 - 0.5² = 0.75.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},      {Ease::InOutSine, 0.25f, 0.1464466f},
        {Ease::InOutSine, 0.5f, 0.5f},     {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InQuad, 0.5f, 0.25f},       {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::OutBack, 0.5f, 1.0876975f},  // overshoots
        {Ease::OutBounce, 1, 1},           {Ease::InExpo, 0, 0},
        {Ease::OutElastic, 1, 1},          {Ease::OutQuad, 2, 1},  // clamped input
    };
    for (const Case& c : cases) EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5) << static_cast<int>(c.ease);
    // Relies on the enum running without gaps from 0 to OutBounce; a curve added after OutBounce
    // would not be covered.
    for (int e = 0; e <= static_cast<int>(Ease::OutBounce); ++e) {
        EXPECT_NEAR(Evaluate(static_cast<Ease>(e), 0), 0, 1e-5) << e;
        EXPECT_NEAR(Evaluate(static_cast<Ease>(e), 1), 1, 1e-5) << e;
    }
}

struct AnimationFixture : ::testing::Test {
    Runtime runtime;
    Scene* scene = nullptr;
    void SetUp() override {
        runtime.Scenes().Register("Main", [](Scene&) {});
        runtime.Scenes().LoadSceneAsync("Main");
        Frames(2);
        scene = runtime.Scenes().ActiveScene();
        ASSERT_NE(scene, nullptr);
    }
    // The time scale is global and some tests set it to 0. Resetting it here also covers a test
    // that stopped at a failed assertion.
    void TearDown() override { Time::SetTimeScale(1); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) runtime.RunFrame(1.0 / 60);
    }
};

TEST_F(AnimationFixture, TweensEaseDelayLoopAndComplete) {
    GameObject& o = scene->CreateObject("o");
    auto move = Tweens::MoveLocal(o.GetTransform(), {60, 0, 0}, 1);
    move->SetEase(Ease::Linear).SetDelay(0.5f);
    int completed = 0;
    move->OnComplete([&completed] { ++completed; });
    bool awaited = false;
    auto waiter = Async(nullptr, [move, &awaited]() -> Task<> {
        co_await move->Completion();
        awaited = true;
    });
    // The 0.5 s delay is 30 frames, so 29 stop one short of it. Frame 60 is half a second into the
    // move, 30 of 60 units, and frame 91 is one past the end at 1.5 s.
    Frames(29);
    EXPECT_EQ(o.GetTransform().LocalPosition().x, 0);  // still in the delay
    Frames(31);
    EXPECT_NEAR(o.GetTransform().LocalPosition().x, 30, 1e-3);
    Frames(31);
    EXPECT_EQ(o.GetTransform().LocalPosition().x, 60);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(awaited);

    // Paused game time stops scaled tweens but not unscaled ones.
    Time::SetTimeScale(0);
    float scaled = 0, real = 0;
    auto a = Tweens::Value(&o, 0, 1, 0.5f, [&scaled](float v) { scaled = v; });
    auto b = Tweens::Value(&o, 0, 1, 0.5f, [&real](float v) { real = v; });
    b->SetUnscaled().SetEase(Ease::OutQuad).SetLoops(2, Tween::LoopType::Yoyo);
    Frames(15);
    EXPECT_EQ(scaled, 0);
    EXPECT_NEAR(real, 0.75f, 1e-4);  // half way out
    // The way back runs the same curve in reverse, so its middle is again OutQuad(0.5) = 0.75;
    // easing the return afresh from 1 to 0 would give 0.25.
    Frames(30);
    EXPECT_NEAR(real, 0.75f, 1e-4);  // half way back
    Frames(16);
    EXPECT_EQ(real, 0);
    EXPECT_TRUE(b->IsComplete());
    EXPECT_TRUE(a->IsPlaying());

    // A kill cancels the completion instead of fulfilling it, so a waiter can tell it from a
    // normal end.
    a->Kill();
    EXPECT_TRUE(a->Completion().IsCanceled());
    // A tween whose target is destroyed stops quietly.
    float left = 0;
    Time::SetTimeScale(1);
    GameObject& target = scene->CreateObject("target");
    auto orphan = Tweens::Value(&target, 0, 1, 1, [&left](float v) { left = v; });
    Frames(3);
    Destroy(&target);
    Frames(3);
    // Read a few frames after the destroy, so the ten frames that follow would show a tween that
    // was still writing.
    const float at = left;
    Frames(10);
    EXPECT_EQ(left, at);
    EXPECT_TRUE(orphan->IsKilled());
}

TEST_F(AnimationFixture, APunchSwingsEveryAxisAboutTheStartDiesOutAndEndsThere) {
    GameObject& o = scene->CreateObject("o");
    o.GetTransform().SetLocalScale({2, 2, 2});
    auto punch = Tweens::PunchScale(o.GetTransform(), {1, 0.5f, 1}, 1, 10, true);
    punch->SetEase(Ease::Linear);
    struct Case {
        float seconds, swing;  // the swing is strength × sin(10π t) × (1 - t)
    };
    // The sine peaks at 0.05 s, giving 1 × 0.95, and is at its trough at 0.15 s, giving -0.85.
    // With half the strength, y reaches 2.475 where x reaches 2.95.
    for (const Case& c : {Case{0, 0}, Case{0.05f, 0.95f}, Case{0.15f, -0.85f}, Case{0.85f, 0.15f}, Case{1, 0}}) {
        punch->Goto(c.seconds);
        const glm::vec3 scale = o.GetTransform().LocalScale();
        EXPECT_NEAR(scale.x, 2 + c.swing, 1e-4) << c.seconds;
        EXPECT_NEAR(scale.y, 2 + 0.5f * c.swing, 1e-4) << c.seconds;
        EXPECT_NEAR(scale.z, 2 + c.swing, 1e-4) << c.seconds << ": z swings too";
    }
    // The first punch has to be gone before the second starts, or both would write the same scale.
    punch->Kill(true);
    // Without fall-off the swings keep their size; played to the end it rests on the start.
    auto steady = Tweens::PunchScale(o.GetTransform(), glm::vec3(1), 1, 10, false);
    steady->SetEase(Ease::Linear);
    // The sine is at a peak here, so the scale is 2 + 1 = 3; with fall-off it would be 2.15.
    steady->Goto(0.85f);
    EXPECT_NEAR(o.GetTransform().LocalScale().x, 3, 1e-4);
    Frames(70);
    EXPECT_TRUE(steady->IsComplete());
    EXPECT_EQ(o.GetTransform().LocalScale(), glm::vec3(2));
}

TEST_F(AnimationFixture, SequencesChainFromWhereThePreviousTweenEnded) {
    GameObject& o = scene->CreateObject("o");
    std::vector<std::string> trace;
    auto seq = Sequence::Create(&o);
    // The joined scale runs alongside the first move and adds no length: 0.5 + 0.25 of pause + 0.5
    // = 1.25 s. The second move must start at x = 10, where the first ends, not at the position
    // held when the sequence was built.
    seq->Append(Tweens::MoveLocal(o.GetTransform(), {10, 0, 0}, 0.5f))
        .Join(Tweens::Scale(o.GetTransform(), {2, 2, 2}, 0.25f))
        .AppendCallback([&trace] { trace.push_back("middle"); })
        .AppendInterval(0.25f)
        .Append(Tweens::MoveLocal(o.GetTransform(), {10, 20, 0}, 0.5f));
    seq->OnComplete([&trace] { trace.push_back("done"); });
    EXPECT_FLOAT_EQ(seq->Duration(), 1.25f);
    Frames(45);  // 0.75 s: first move and the scale done, in the pause
    EXPECT_EQ(o.GetTransform().LocalPosition(), glm::vec3(10, 0, 0));
    EXPECT_EQ(o.GetTransform().LocalScale(), glm::vec3(2));
    EXPECT_EQ(trace, std::vector<std::string>{"middle"});
    Frames(31);
    EXPECT_EQ(o.GetTransform().LocalPosition(), glm::vec3(10, 20, 0));
    EXPECT_EQ(trace, (std::vector<std::string>{"middle", "done"}));
}

TEST_F(AnimationFixture, ClipsSampleByHandAndPlay) {
    GameObject& root = scene->CreateObject("view");
    auto& group = root.AddComponent<CanvasGroup>();
    GameObject& panel = root.CreateChild("panel");
    GameObject& badge = panel.CreateChild("badge");
    AnimationClip show;
    show.name = "show";
    show.Add("", ClipProperty::Alpha, {{0, glm::vec4(0)}, {0.5f, glm::vec4(1)}})
        .Add("panel", ClipProperty::Scale,
             {{0.5f, glm::vec4(1, 1, 1, 0), Ease::OutBack}, {0, glm::vec4(0.5f, 0.5f, 1, 0)}})
        .Add("panel/badge", ClipProperty::Active, {{0, glm::vec4(0)}, {0.4f, glm::vec4(1)}})
        .Add("missing", ClipProperty::Scale, {{0, glm::vec4(3)}});
    auto& player = root.AddComponent<ClipPlayer>();
    player.AddClip(show);

    // The track for the child that does not exist is passed over, and the sample still succeeds.
    ASSERT_TRUE(player.Sample("show", 0.25f));
    EXPECT_FLOAT_EQ(group.alpha, 0.5f);
    // Halfway from 0.5 to 1 is 0.75; the OutBack given with the later key would have made it about
    // 1.04.
    EXPECT_FLOAT_EQ(panel.GetTransform().LocalScale().x, 0.75f);  // keys are sorted; the ease of the first applies
    // Active is not blended: it holds its first value until the key at 0.4 s.
    EXPECT_FALSE(badge.ActiveSelf());
    player.Sample("show", 0.45f);
    EXPECT_TRUE(badge.ActiveSelf());
    player.Sample("show", 9);
    EXPECT_EQ(group.alpha, 1);
    EXPECT_FALSE(player.Sample("nope", 0));

    Time::SetTimeScale(0);  // a view transition steps its clip on real time
    player.unscaled = true;
    // Play applies the first keys at once, so alpha drops from 1 to 0 before a frame has run.
    Task<> done = player.Play("show");
    EXPECT_EQ(group.alpha, 0);
    Frames(15);
    EXPECT_NEAR(group.alpha, 0.5f, 1e-4);
    EXPECT_FALSE(done.IsCompleted());
    Frames(16);
    EXPECT_TRUE(done.IsSucceeded());
    EXPECT_FALSE(player.IsPlaying());
    Task<> again = player.Play("show");
    player.Stop();
    EXPECT_TRUE(again.IsCanceled());

    player.manual = true;  // stepped by hand: the frame loop leaves it alone
    Task<> stepped = player.Play("show");
    Frames(5);
    EXPECT_EQ(group.alpha, 0);
    // A quarter of the 0.5 s clip. The next step overshoots the end, which clamps to the last key
    // and completes the task.
    player.Advance(0.125f);
    EXPECT_FLOAT_EQ(group.alpha, 0.25f);
    player.Advance(1);
    EXPECT_TRUE(stepped.IsSucceeded());
    EXPECT_EQ(group.alpha, 1);
}

}  // namespace
}  // namespace Engine

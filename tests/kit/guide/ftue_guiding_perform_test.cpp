/*
 * Follows a guiding step through its life: Perform activates the step, gives the matching targets
 * a canvas with the guiding sorting order, runs the entry, waits for DoCompletePerform, runs the
 * exit and then releases the targets. SlideStep writes its entry and exit to a journal so the
 * tests can check the order. Time moves by whole frames, which makes the waiting points exact. The
 * last test covers the panel sample and its one-second wait.
 */
#include "kit/guide/ftue_guiding_perform.h"

#include "engine/scene/runtime.h"
#include "engine/ui/canvas.h"
#include "kit/guide/ftue_guiding_target.h"
#include "kit/samples/ftue_guiding_panel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace GameKit::FTUE {
namespace {

/// A step whose entry lasts two frames and whose exit is written down.
class SlideStep final : public FTUEGuidingPerform {
public:
    // Must be set before Perform, as both hooks write through it.
    std::vector<std::string>* journal = nullptr;

protected:
    Engine::Task<> Guiding() override {
        journal->push_back("entry");
        // Suspends for two frames, which leaves a window for a completion to arrive before the
        // entry has ended.
        co_await Engine::Frames(2);
        journal->push_back("entry done");
    }
    Engine::Task<> AfterGuiding() override {
        journal->push_back("exit");
        co_return;
    }
};

struct GuideFixture : ::testing::Test {
    Engine::Runtime runtime;
    std::vector<std::string> journal;
    SlideStep* step = nullptr;
    FTUEGuidingTarget *coin = nullptr, *coinWithCanvas = nullptr, *other = nullptr, *hidden = nullptr;

    void SetUp() override {
        runtime.Scenes().Register("Main", [](Engine::Scene&) {});
        runtime.Scenes().LoadSceneAsync("Main");
        Frames(2);
        auto& ui = runtime.Scenes().ActiveScene()->CreateObject("Popup");
        ui.AddComponent<Engine::Canvas>();
        coin = &Target(ui, "coin");
        // Shares the id of coin, so both have to be lifted; this one already has a canvas with its
        // own order.
        coinWithCanvas = &Target(ui, "coin");
        coinWithCanvas->GetGameObject().AddComponent<Engine::Canvas>().SetSortingOrder(3);
        other = &Target(ui, "skin");
        hidden = &Target(ui, "coin");
        // Has the right id but is inactive, so it must be passed over.
        hidden->GetGameObject().SetActive(false);
        auto& stepObject = ui.CreateChild("Step");
        // Starts inactive, so that Perform is seen to activate it.
        stepObject.SetActive(false);
        step = &stepObject.AddComponent<SlideStep>();
        step->journal = &journal;
        step->SetTargetId("coin");
    }
    FTUEGuidingTarget& Target(Engine::GameObject& parent, const std::string& id) {
        auto& t = parent.CreateChild(id).AddComponent<FTUEGuidingTarget>();
        t.TargetId = id;
        return t;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) runtime.RunFrame(1.0 / 60);
    }
    static Engine::Canvas* CanvasOf(FTUEGuidingTarget* t) { return t->GetGameObject().GetComponent<Engine::Canvas>(); }
};

TEST_F(GuideFixture, LiftsEveryActiveTargetOfItsIdAndReleasesThemAfterTheExit) {
    int completions = 0;
    step->OnPerformComplete = [&] { ++completions; };
    Engine::Task<> perform = step->Perform();
    EXPECT_TRUE(step->GetGameObject().ActiveSelf());
    // No frame has run since the call: Perform lifts the targets before its first wait.
    ASSERT_EQ(step->CachedTargets().size(), 2u);
    for (FTUEGuidingTarget* t : {coin, coinWithCanvas}) {
        ASSERT_NE(CanvasOf(t), nullptr);
        EXPECT_EQ(CanvasOf(t)->SortingOrder(), FTUEGuidingTarget::kGuidingSortingOrder);
    }
    EXPECT_EQ(CanvasOf(other), nullptr);
    EXPECT_EQ(CanvasOf(hidden), nullptr);

    // A tap during the entry counts: the exit follows the entry without another one.
    step->DoCompletePerform();
    EXPECT_EQ(completions, 1);
    Frames(1);
    // One frame later the entry is still in its two-frame wait, so the early completion hasn't cut
    // it short.
    EXPECT_EQ(journal, (std::vector<std::string>{"entry"}));
    Frames(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"entry", "entry done", "exit"}));
    EXPECT_TRUE(perform.IsSucceeded());
    EXPECT_EQ(CanvasOf(coin), nullptr);
    EXPECT_EQ(CanvasOf(coinWithCanvas), nullptr);  // its own canvas goes too
    EXPECT_FALSE(step->GetGameObject().ActiveSelf());
    EXPECT_FALSE(step->IsGuidingComplete());
    EXPECT_FALSE(step->OnPerformComplete);

    // The next run waits for its own completion and runs without the old callback.
    journal.clear();
    Engine::Task<> again = step->Perform();
    Frames(10);
    // Ten frames go well past the two-frame entry; the completion of the earlier run must not
    // carry over to this one.
    EXPECT_FALSE(again.IsCompleted());
    step->DoCompletePerform();
    Frames(1);
    EXPECT_TRUE(again.IsSucceeded());
    EXPECT_EQ(completions, 1);
}

TEST_F(GuideFixture, DestroyingTheStepWhileItWaitsCancelsItWithoutTheExit) {
    Engine::Task<> perform = step->Perform();
    // Five frames carry the step past its entry, to where it waits for completion.
    Frames(5);
    Engine::Destroy(&step->GetGameObject());
    Frames(1);
    EXPECT_TRUE(perform.IsCanceled());
    EXPECT_EQ(journal, (std::vector<std::string>{"entry", "entry done"}));
}

TEST(FTUEGuidingPanelTest, MembersWaitASecondOfGameTime) {
    Engine::Runtime runtime;
    EXPECT_EQ(FTUEGuidingPanel::LevelUp().Id(), 1);
    EXPECT_EQ(FTUEGuidingPanel::FeatureUnlock().Name(), "FeatureUnlock");
    EXPECT_FALSE(FTUEGuidingPanel::DuetGuiding() == FTUEGuidingPanel::LevelUp());
    Engine::Task<> shown = FTUEGuidingPanel::DuetGuiding().PerformShow();
    for (int i = 0; i < 59; ++i) runtime.RunFrame(1.0 / 60);
    // 59 frames come to about 0.98 s. The double-length frame that follows takes the total to
    // 61/60 s, past one second whatever the rounding of the sum.
    EXPECT_FALSE(shown.IsCompleted());
    runtime.RunFrame(2.0 / 60);
    EXPECT_TRUE(shown.IsSucceeded());
}

}  // namespace
}  // namespace GameKit::FTUE

/*
 * Drives single views through their show and hide steps and checks status, journal and transform
 * after each move. A test builds a manager with a few probe views, starts a show or hide on the
 * adapter or through the manager, and then steps frames. Both run synchronously up to their first
 * wait, so many checks come before a frame is run. The clip tests count in frames of 1/60 second.
 */
#include "kit/views/ui_view_adapter.h"

#include "engine/animation/clip_player.h"
#include "kit/views/ui_transition_animation_object.h"
#include "view_fixture.h"

#include <gmock/gmock.h>

namespace Toolkit::UIView::Testing {
namespace {

using Engine::LogLevel;
using ::testing::ElementsAre;

TEST_F(ViewFixture, AHideDuringTheFirstShowCancelsItAtItsStepAndAKeptInstanceNeverRunsInitAgain) {
    Build({{"Home"}, {"Popup"}});
    std::vector<std::string> hidden;
    manager->OnViewHidden.Add([&](const std::string& n) { hidden.push_back(n); });
    // The gate has to be listed before Show, because the template reads this list while it builds
    // the instance; later, Init would already have run through.
    gateOnCreate["Popup"] = {"Init"};
    Engine::Task<Engine::Handle<UIView>> show = AdapterOf("Popup").Show({0, 5}, {});
    ProbeView* popup = View("Popup");
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->showToken.IsCancellationRequested());

    AdapterOf("Popup").Hide().Forget();
    // Init is still waiting at its gate here and no frame has run, so the cancellation must come
    // from the Hide call itself.
    EXPECT_TRUE(popup->showToken.IsCancellationRequested());
    EXPECT_TRUE(show.IsCanceled());
    EXPECT_THAT(hidden, ElementsAre("Popup"));
    EXPECT_THAT(journal, ElementsAre("Popup.Init", "Popup.BeforeHide", "Popup.AfterHide"));
    EXPECT_EQ(popup->stateInAfterHide, ViewState::Hided);
    EXPECT_FALSE(popup->GetGameObject().ActiveSelf());

    // The step itself goes on when its gate opens; the sequence it belonged to does not.
    createdGates["Popup.Init"]->TrySetResult();
    Frames(2);
    EXPECT_EQ(Count("Popup.BeforeShow"), 0);

    // With an empty journal a repeated Init would appear as an extra first entry. It must not run
    // again even though the show it belonged to was cancelled.
    journal.clear();
    AdapterOf("Popup").Show({0, 5}, {}).Forget();
    EXPECT_EQ(View("Popup"), popup);
    EXPECT_THAT(journal, ElementsAre("Popup.BeforeShow", "Popup.AfterShow"));

    // A second hide of a hidden view does nothing.
    AdapterOf("Popup").Hide().Forget();
    AdapterOf("Popup").Hide().Forget();
    EXPECT_EQ(Count("Popup.BeforeHide"), 1);
}

// One hide job with what a show that interrupts the hide must find: whether the first instance
// survives, and how often Init has run over both shows.
struct ShowWhileHiding {
    HideJobState hideJob;
    bool sameInstance;
    int inits;
};

class ShowWhileHidingTest : public ViewFixture, public ::testing::WithParamInterface<ShowWhileHiding> {};

// The gate on BeforeHide is never opened, so the second push is what ends the hide, and AfterHide
// is skipped. Disable keeps the instance and its one Init; Destroy brings a new instance, whose
// Init is the second.
TEST_P(ShowWhileHidingTest, EndsTheHideAtOnceAndShowsAgain) {
    const ShowWhileHiding c = GetParam();
    Build({{"Home"}, {"Popup", c.hideJob}});
    manager->GoToScreen("Home");
    manager->PushView("Popup");
    ProbeView* first = View("Popup");
    first->Gate("BeforeHide");
    manager->HideViewByName("Popup");
    EXPECT_EQ(AdapterOf("Popup").ViewStatus(), ViewState::Hiding);
    EXPECT_FALSE(manager->IsShowingView("Popup"));

    // With Destroy the object behind the raw pointer goes away, so survival is asked of the
    // handle; the pointer itself is compared later but not followed.
    Engine::Handle<ProbeView> firstHandle(first);
    manager->PushView("Popup");
    EXPECT_TRUE(Logged(LogLevel::Warning, "[UIView] Popup wait for ui hide completed"));
    Frames(1);
    EXPECT_EQ(firstHandle.Get() != nullptr, c.sameInstance);
    EXPECT_EQ(View("Popup") == first, c.sameInstance);
    EXPECT_EQ(Count("Popup.Init"), c.inits);
    EXPECT_EQ(Count("Popup.AfterHide"), 0);
    EXPECT_EQ(AdapterOf("Popup").ViewStatus(), ViewState::Showed);
    EXPECT_TRUE(View("Popup")->GetGameObject().ActiveSelf());
    EXPECT_THAT(Stack(), ElementsAre("Home", "Popup"));
}

INSTANTIATE_TEST_SUITE_P(HideJobs, ShowWhileHidingTest,
                         ::testing::Values(ShowWhileHiding{HideJobState::Disable, true, 1},
                                           ShowWhileHiding{HideJobState::Destroy, false, 2}));

TEST_F(ViewFixture, AStepThatFailsEndsItsSequenceWhereItWas) {
    Build({{"Home"}});
    struct Failing final : UIView {
        Engine::Task<> BeforeShow(ViewArgs, Engine::CancellationToken) override {
            co_await Engine::NextFrame();
            throw std::runtime_error("broken screen");
        }
    };
    // Takes the place of the probe template that Build registered under this key. The instance is
    // created by the Show below, so the change is still in time.
    registry->Register("Views/Home", [](Engine::GameObject& root) -> UIView* {
        root.AddComponent<Engine::Canvas>();
        return &root.AddComponent<Failing>();
    });
    Engine::Task<Engine::Handle<UIView>> show = AdapterOf("Home").Show({}, {});
    Frames(2);
    EXPECT_TRUE(show.IsFaulted());
    EXPECT_EQ(AdapterOf("Home").ViewStatus(), ViewState::Showing);
}

/// A clip that moves the view's scale x from 0 to 1 in half a second.
Engine::AnimationClip Grow() {
    Engine::AnimationClip clip;
    clip.Add("", Engine::ClipProperty::Scale, {{0, glm::vec4(0, 1, 1, 0)}, {0.5f, glm::vec4(1, 1, 1, 0)}});
    return clip;
}
// A clip that moves the view's x from 100 to 0 in half a second, about 3.33 a frame. It leaves the
// scale alone, which Grow changes.
Engine::AnimationClip Slide() {
    Engine::AnimationClip clip;
    clip.Add("", Engine::ClipProperty::LocalPosition, {{0, glm::vec4(100, 0, 0, 0)}, {0.5f, glm::vec4(0)}});
    return clip;
}

TEST_F(ViewFixture, TransitionsStepInRealTimeWhileGameTimeIsStopped) {
    auto transition = std::make_shared<UITransitionAnimationObject>(Grow(), Slide());
    Build({{"Home"}, {"Popup", HideJobState::Disable, transition}});
    Engine::Time::SetTimeScale(0);
    manager->PushView("Popup");
    Engine::Transform& t = View("Popup")->GetTransform();
    EXPECT_NEAR(t.LocalScale().x, 1.0 / 30, 1e-4);  // the first step is taken at once
    Frames(10);
    EXPECT_NEAR(t.LocalScale().x, 11.0 / 30, 1e-4);
    EXPECT_EQ(AdapterOf("Popup").ViewStatus(), ViewState::Showing);
    // One step at the push plus 10 and 19 frames make 30 steps of 1/60 second, the clip's full
    // half second.
    Frames(19);
    EXPECT_NEAR(t.LocalScale().x, 1, 1e-4);
    Frames(1);
    EXPECT_EQ(Count("Popup.AfterShow"), 0);  // the last pose is held one frame
    Frames(1);
    EXPECT_EQ(AdapterOf("Popup").ViewStatus(), ViewState::Showed);
    EXPECT_EQ(Count("Popup.AfterShow"), 1);
}

TEST_F(ViewFixture, AHideDuringTheShowClipLeavesItsPoseAndPlaysTheHideClipFromItsStart) {
    auto transition = std::make_shared<UITransitionAnimationObject>(Grow(), Slide());
    Build({{"Home"}, {"Popup", HideJobState::Disable, transition}});
    manager->PushView("Popup");
    Engine::Transform& t = View("Popup")->GetTransform();
    Frames(5);
    const float reached = t.LocalScale().x;
    EXPECT_NEAR(reached, 6.0 / 30, 1e-4);

    manager->HideViewByName("Popup");
    // The hide clip takes its first step at once too: 100 - 100/30, about 96.67, however far the
    // show clip had come.
    EXPECT_NEAR(t.LocalPosition().x, 100 - 100.0 / 30, 1e-3);
    Frames(10);
    EXPECT_FLOAT_EQ(t.LocalScale().x, reached);
    EXPECT_EQ(AdapterOf("Popup").ViewStatus(), ViewState::Hiding);
    // After the step taken at once, 29 frames finish the clip and two more pass before the view is
    // hidden: 31 = 10 + 21.
    Frames(21);
    EXPECT_EQ(AdapterOf("Popup").ViewStatus(), ViewState::Hided);
    EXPECT_FALSE(View("Popup")->GetGameObject().ActiveSelf());
    EXPECT_EQ(Count("Popup.AfterShow"), 0);
    EXPECT_EQ(Count("Popup.AfterHide"), 1);
}

TEST_F(ViewFixture, AClipAlreadyRegisteredOnTheViewIsTheOnePlayed) {
    auto transition = std::make_shared<UITransitionAnimationObject>(Grow(), std::nullopt);
    Build({{"Home"}, {"Popup", HideJobState::Disable, transition}});
    // Replaces Build's template with one whose root already holds a clip named Show. That clip
    // sets the scale to 3 at once, where Grow's first step would give 1/30.
    registry->Register("Views/Popup", [this](Engine::GameObject& root) -> UIView* {
        root.AddComponent<Engine::Canvas>();
        Engine::AnimationClip own;
        own.name = "Show";
        own.Add("", Engine::ClipProperty::Scale, {{0, glm::vec4(3, 3, 3, 0)}});  // length 0
        root.AddComponent<Engine::ClipPlayer>().AddClip(own);
        auto& view = root.AddComponent<ProbeView>();
        view.journal = &journal;
        return &view;
    });
    manager->PushView("Popup");
    EXPECT_FLOAT_EQ(View("Popup")->GetTransform().LocalScale().x, 3);
    EXPECT_EQ(Count("Popup.AfterShow"), 0);
    Frames(1);
    EXPECT_EQ(Count("Popup.AfterShow"), 1);

    // No hide clip: the hide goes straight on.
    manager->HideViewByName("Popup");
    EXPECT_EQ(AdapterOf("Popup").ViewStatus(), ViewState::Hided);
}

TEST_F(ViewFixture, AViewDestroyedDuringItsClipIsReportedUnderTheNameItHad) {
    auto transition = std::make_shared<UITransitionAnimationObject>(Grow(), Slide());
    Build({{"Home"}, {"Popup", HideJobState::Disable, transition}});
    manager->PushView("Popup");
    Frames(2);
    Engine::Destroy(&View("Popup")->GetGameObject());
    Frames(2);
    // Logged compares whole messages, so the name must follow the prefix directly. It has to be
    // known without the game object, which is destroyed by now.
    EXPECT_TRUE(Logged(Engine::LogLevel::Warning, "Can not see panel view to play AnimationPopup"));
}

}  // namespace
}  // namespace Toolkit::UIView::Testing

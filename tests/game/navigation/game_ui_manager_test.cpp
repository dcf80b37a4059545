#include "game/navigation/game_ui_manager.h"

#include "game/navigation/context_ui_flow.h"
#include "game/navigation/touch_sensitivity_flow_ref.h"
#include "game/navigation/ui_view_name.h"
#include "kit/views/view_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

namespace Cadenzo {
namespace {

using ::testing::ElementsAre;
using Toolkit::UIView::ViewState;
using Toolkit::UIView::Testing::ProbeView;

class Calibration final : public ITouchSensitivityFlow {
public:
    std::vector<GameMode> modes;
    void SetGameMode(GameMode mode) override { modes.push_back(mode); }
    void ApplyTouchSencitive() override {}
    void ApplyTouchConfig() override {}
};

/// A view that acts on itself from inside one of its own steps.
class SelfActingView final : public Toolkit::UIView::UIView {
public:
    std::function<void(SelfActingView&)> inBeforeShow, inBeforeHide;
    int shows = 0;
    Engine::Task<> BeforeShow(Toolkit::UIView::ViewArgs, Engine::CancellationToken) override {
        ++shows;
        if (auto act = std::exchange(inBeforeShow, nullptr)) act(*this);
        co_await Engine::NextFrame();
    }
    Engine::Task<> BeforeHide(Engine::CancellationToken) override {
        if (auto act = std::exchange(inBeforeHide, nullptr)) act(*this);
        co_await Engine::NextFrame();
    }
};

struct RouterFixture : Toolkit::UIView::Testing::ViewFixture {
    GameUIManager* router = nullptr;
    std::shared_ptr<ContextUIFlow> tabs = std::make_shared<ContextUIFlow>();
    std::shared_ptr<Calibration> calibration = std::make_shared<Calibration>();

    static constexpr const char* kViews[] = {"UILoading",   "UIBlockScreen", "UIMainBackground",
                                             "UISonglist",  "UICollection",  "UITopBar",
                                             "UIBottomBar", "UIRateUs",      "UITutorialPopup"};

    void BuildRouter() {
        auto& root = runtime.Scenes().ActiveScene()->CreateObject("Router");
        root.SetActive(false);
        router = &root.AddComponent<GameUIManager>();
        for (const char* name : kViews) {
            router->AddViewAdapter(name, loader);
            RegisterProbe(name);
        }
        router->AddViewAdapter("SelfActing", loader);
        registry->Register("Views/SelfActing", [](Engine::GameObject& root) -> Toolkit::UIView::UIView* {
            root.AddComponent<Engine::Canvas>();
            return &root.AddComponent<SelfActingView>();
        });
        router->SetDefaultLayerSetting({0, 10});
        router->ContextUIFlow = tabs;
        router->TouchSensitivityFlow = calibration;
        manager = router;
        root.SetActive(true);
    }
    void SetUp() override {
        ViewFixture::SetUp();
        BuildRouter();
        Frames(1);
    }
    void TearDown() override {
        Engine::Destroy(&router->GetGameObject());
        Frames(1);
        ViewFixture::TearDown();
    }
    void Seconds(double s) { Frames(static_cast<int>(std::lround(s * 60))); }
    bool Showing(const std::string& name) { return AdapterOf(name).IsShowing(); }
};

TEST_F(RouterFixture, TheKitStartsAtTheEndOfTheFirstFrame) {
    // A fresh router: its instance is null until the first frame has ended.
    Engine::Destroy(&router->GetGameObject());
    Frames(1);
    EXPECT_EQ(GameUIManager::Instance(), nullptr);
    BuildRouter();
    EXPECT_EQ(GameUIManager::Instance(), nullptr);
    EXPECT_EQ(AdapterOf("UILoading").View(), nullptr);
    Frames(1);
    EXPECT_EQ(GameUIManager::Instance(), router);
}

TEST_F(RouterFixture, OpeningATabTwiceStacksBackdropScreenAndBarsOnceAndClosesPopups) {
    router->PushView("UIRateUs");
    Frames(2);
    router->MoveToMainUINavigation(BottomMenuItemType::Home, {});
    EXPECT_FALSE(router->IsPerformingSetType());
    Frames(3);
    router->MoveToMainUINavigation(BottomMenuItemType::Home, {});
    Frames(3);

    // The move makes the tab screen the stack's only entry; the bars are pushed over it, the backdrop stays below.
    EXPECT_THAT(Stack(), ElementsAre("UISonglist", "UITopBar", "UIBottomBar"));
    EXPECT_TRUE(Showing("UIMainBackground"));
    EXPECT_LT(Order("UIMainBackground"), Order("UISonglist"));
    EXPECT_LT(Order("UISonglist"), Order("UITopBar"));
    EXPECT_LT(Order("UITopBar"), Order("UIBottomBar"));
    for (const char* name : {"UIMainBackground", "UISonglist", "UITopBar", "UIBottomBar"})
        EXPECT_EQ(Count(std::string(name) + ".BeforeShow"), 1) << name;
    EXPECT_FALSE(Showing("UIRateUs"));
    EXPECT_EQ(tabs->CurrentMenuItemType(), BottomMenuItemType::Home);
}

TEST_F(RouterFixture, ATabChangeNavigatesOnceWithNoData) {
    router->MoveToMainUINavigation(BottomMenuItemType::Home, std::any(GameMode::Duet));
    Frames(3);
    EXPECT_EQ(*View("UISonglist")->lastArgs.TryGet<GameMode>(0), GameMode::Duet);

    tabs->SetCurrentMenuItemType(BottomMenuItemType::Collection);  // a tap on the bottom bar
    Frames(3);
    EXPECT_THAT(Stack(), ElementsAre("UICollection", "UITopBar", "UIBottomBar"));
    EXPECT_EQ(Count("UICollection.BeforeShow"), 1);
    ASSERT_EQ(View("UICollection")->lastArgs.size(), 1u);
    EXPECT_FALSE(View("UICollection")->lastArgs[0].has_value());
    EXPECT_FALSE(Showing("UISonglist"));
}

TEST_F(RouterFixture, AViewMayHideOrPushItselfFromInsideItsOwnStep) {
    // Hiding from inside the show step abandons the show.
    router->PushView("SelfActing");
    auto* view = dynamic_cast<SelfActingView*>(AdapterOf("SelfActing").View());
    ASSERT_NE(view, nullptr);
    Frames(3);
    router->HideViewByName("SelfActing");
    Frames(3);
    view->inBeforeShow = [](SelfActingView& self) { self.Hide(); };
    router->PushView("SelfActing");
    Frames(3);
    EXPECT_EQ(AdapterOf("SelfActing").ViewStatus(), ViewState::Hided);
    EXPECT_TRUE(Stack().empty());

    // Showing again from inside the hide step replaces the hide with a fresh show.
    router->PushView("SelfActing");
    Frames(3);
    view->inBeforeHide = [this](SelfActingView&) { router->PushView("SelfActing"); };
    router->HideViewByName("SelfActing");
    Frames(3);
    EXPECT_EQ(AdapterOf("SelfActing").ViewStatus(), ViewState::Showed);
    EXPECT_EQ(view->shows, 4);
    EXPECT_THAT(Stack(), ElementsAre("SelfActing"));
}

TEST_F(RouterFixture, AWaitedTutorialCardEndsAFifthOfASecondAfterItCloses) {
    auto wait = router->ShowAndWaitTutorialSwipe({});
    Frames(2);
    ASSERT_TRUE(Showing("UITutorialPopup"));
    const auto* cards = View("UITutorialPopup")->lastArgs.TryGet<UITutorialPopup::TutorialList>(0);
    ASSERT_NE(cards, nullptr);
    EXPECT_THAT(*cards, ElementsAre(UITutorialPopup::TutorialType::Swipe));
    Seconds(1);
    EXPECT_FALSE(wait.IsCompleted());

    router->HideViewByName("UITutorialPopup");
    Seconds(0.1);
    EXPECT_FALSE(wait.IsCompleted());
    Seconds(0.15);
    EXPECT_TRUE(wait.IsSucceeded());

    // Cancelling ends the wait; the card stays until it is closed.
    Engine::CancellationSource cancel;
    auto cancelled = router->ShowAndWaitTutorialZigZag(cancel.Token());
    Frames(2);
    cancel.Cancel();
    Frames(1);
    EXPECT_TRUE(cancelled.IsCanceled());
    EXPECT_TRUE(Showing("UITutorialPopup"));
    router->HideViewByName("UITutorialPopup");
    Frames(2);

    // A song held still (time scale 0) does not hold the settle after the card: it runs on the wall clock.
    Engine::Time::SetTimeScale(0);
    auto held = router->ShowAndWaitTutorialSwipe({});
    Frames(2);
    router->HideViewByName("UITutorialPopup");
    Seconds(0.3);
    Engine::Time::SetTimeScale(1);
    EXPECT_TRUE(held.IsSucceeded());
}

TEST_F(RouterFixture, TheCalibrationSceneLoadsBehindTheLoadingScreenAndReturnsToTheTab) {
    int built = 0;
    runtime.Scenes().Register(GameUIManager::kTouchSensitivityScene, [&built](Engine::Scene&) { ++built; });
    router->MoveToMainUINavigation(BottomMenuItemType::Collection, {});
    Frames(3);

    router->ShowTouchSensitivitySceneAtHome();
    EXPECT_TRUE(Showing("UILoading"));
    Seconds(0.5);
    EXPECT_EQ(built, 1);
    EXPECT_FALSE(Showing("UILoading"));
    EXPECT_FALSE(Showing("UICollection"));
    EXPECT_THAT(calibration->modes, ElementsAre(GameMode::Single));

    // Asking again while it is loaded runs the callback at once and shows no loading screen.
    int again = 0;
    auto shown = router->ShowTouchSensitivityScene([&again] { ++again; });
    EXPECT_TRUE(shown.IsSucceeded());
    EXPECT_EQ(again, 1);
    EXPECT_FALSE(Showing("UILoading"));

    // The callback stored first is the one run on the way back.
    auto hidden = router->HideTouchSensitivityScene();
    EXPECT_TRUE(Showing("UILoading"));
    Seconds(0.5);
    EXPECT_TRUE(hidden.IsSucceeded());
    EXPECT_EQ(runtime.Scenes().GetScene(GameUIManager::kTouchSensitivityScene), nullptr);
    EXPECT_FALSE(Showing("UILoading"));
    EXPECT_TRUE(Showing("UICollection"));
    EXPECT_EQ(again, 1);
}

// A second close of one opening (a second tap on Apply, or a close with nothing open) does not come back again.
TEST_F(RouterFixture, TheCalibrationSceneComesBackOncePerOpening) {
    runtime.Scenes().Register(GameUIManager::kTouchSensitivityScene, [](Engine::Scene&) {});
    int back = 0;
    router->ShowTouchSensitivityScene([&back] { ++back; }).Forget();
    Seconds(0.5);
    router->HideTouchSensitivityScene().Forget();
    Frames(1);
    router->HideTouchSensitivityScene().Forget();
    Seconds(0.5);
    EXPECT_EQ(back, 1);
    EXPECT_FALSE(Showing("UILoading"));
    router->HideTouchSensitivityScene().Forget();
    Seconds(0.5);
    EXPECT_EQ(back, 1);
    EXPECT_FALSE(Showing("UILoading"));
}

// Without a calibration scene to load, the request comes straight back to the tab: nothing is hidden for good.
TEST_F(RouterFixture, ACalibrationSceneThatCannotLoadReturnsToTheTabAtOnce) {
    router->MoveToMainUINavigation(BottomMenuItemType::Collection, {});
    Frames(3);
    router->ShowTouchSensitivitySceneAtHome();
    Seconds(0.5);
    EXPECT_FALSE(Showing("UILoading"));
    EXPECT_TRUE(Showing("UICollection"));
    EXPECT_TRUE(Showing("UITopBar"));
    EXPECT_TRUE(Showing("UIBottomBar"));
}

}  // namespace
}  // namespace Cadenzo

/*
 * Checks the stack of view names that decides sorting order and which view is on top, first as a
 * bare container and then through the manager. The manager tests push, pop and change screens,
 * then compare the stack from bottom to top with what is really shown. The two can differ: a view
 * may be shown without being stacked, or stacked without a live instance, and several tests set up
 * just such a state. Unless a test says otherwise, the default layer is 3 with order 10.
 */
#include "kit/views/ui_view_manager.h"

#include "view_fixture.h"

#include <gmock/gmock.h>

namespace Toolkit::UIView::Testing {
namespace {

using Engine::LogLevel;
using ::testing::ElementsAre;

TEST(IndexedStackTest, EditsFromTheTopAndRefusesWhatIsNotThere) {
    IndexedStack<std::string> stack;
    std::string top = "x";
    // A failed peek also overwrites its output: the "x" put in beforehand comes back as an empty
    // string.
    EXPECT_FALSE(stack.TryPeek(top));
    EXPECT_EQ(top, "");
    EXPECT_THROW(
        {
            try {
                stack.Pop();
            } catch (const std::logic_error& e) {
                EXPECT_STREQ(e.what(), "Stack is empty.");
                // Thrown on so that the outer check sees the exception type after the text has
                // been compared here.
                throw;
            }
        },
        std::logic_error);
    EXPECT_THROW(stack.Peek(), std::logic_error);
    EXPECT_FALSE(stack.RemoveLast([](const std::string&) { return true; }));

    for (const char* s : {"a", "b", "a", "c", "a"}) stack.Push(s);
    // Only the topmost match goes: a b a c a becomes a b a c. RemoveAll then takes the two that
    // are left and reports 2, leaving b c.
    EXPECT_TRUE(stack.RemoveLast([](const std::string& s) { return s == "a"; }));
    EXPECT_THAT(stack.ToList(), ElementsAre("a", "b", "a", "c"));
    EXPECT_FALSE(stack.RemoveLast(nullptr));
    EXPECT_EQ(stack.RemoveAll([](const std::string& s) { return s == "a"; }), 2);
    EXPECT_THAT(stack.ToList(), ElementsAre("b", "c"));
    // With two entries the valid indexes are 0, the bottom, and 1, the top; 2 is already one past
    // the end.
    EXPECT_THROW(stack.RemoveAt(2), std::out_of_range);
    EXPECT_THROW(stack.RemoveAt(-1), std::out_of_range);
    stack.RemoveAt(0);
    EXPECT_EQ(stack.Peek(), "c");
    EXPECT_TRUE(stack.Contains("c"));
}

TEST_F(ViewFixture, PushHasCreatedTheViewAndEnteredInitBeforeItReturns) {
    Build({{"Home"}, {"Popup"}});
    std::vector<std::string> showed;
    manager->OnViewShowed.Add([&](const std::string& n) { showed.push_back(n); });
    gateOnCreate["Popup"] = {"Init"};

    manager->PushView("Popup", {std::any(7)});

    ASSERT_NE(View("Popup"), nullptr);
    // The event comes as soon as the instance is being shown, while Init still waits and neither
    // BeforeShow nor AfterShow has run. Listeners can't take it to mean that the view is ready.
    EXPECT_THAT(showed, ElementsAre("Popup"));
    EXPECT_THAT(journal, ElementsAre("Popup.Init"));
    EXPECT_EQ(*View("Popup")->lastArgs.TryGet<int>(0), 7);
    EXPECT_EQ(View("Popup")->lastArgs.TryGet<std::string>(0), nullptr);
    EXPECT_EQ(AdapterOf("Popup").ViewStatus(), ViewState::Showing);
    EXPECT_THAT(Stack(), ElementsAre("Popup"));

    createdGates["Popup.Init"]->TrySetResult();
    Frames(1);
    EXPECT_THAT(journal, ElementsAre("Popup.Init", "Popup.BeforeShow", "Popup.AfterShow"));
    EXPECT_EQ(View("Popup")->stateInAfterShow, ViewState::Showed);
}

TEST_F(ViewFixture, PushesStackOneOrderAboveTheTopAndAShowingViewOnlyMoves) {
    Build({{"Home"}, {"Popup"}});
    manager->GoToScreen("Home");
    EXPECT_EQ(View("Home")->GetCanvas()->SortingLayer(), 3);
    EXPECT_EQ(Order("Home"), 10);  // nothing stacked: the default layer unchanged

    manager->PushView("Popup");
    EXPECT_EQ(Order("Popup"), 11);
    journal.clear();

    manager->PushView("Popup");
    EXPECT_THAT(Stack(), ElementsAre("Home", "Popup", "Popup"));
    // The top had order 11, so the view moves to 12 although that top entry was its own. No step
    // runs again, which is why the journal stays empty.
    EXPECT_EQ(Order("Popup"), 12);
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(Logged(LogLevel::Warning, "[UIView] Popup is Showed"));
    EXPECT_TRUE(manager->IsShowingView("Popup"));

    // A name stacked twice loses only its upper entry, and nobody is told about the new top.
    manager->HideViewByName("Popup");
    EXPECT_THAT(Stack(), ElementsAre("Home", "Popup"));
    EXPECT_EQ(View("Home")->becameTop, 0);
    EXPECT_FALSE(manager->IsShowingView("Popup"));
}

TEST_F(ViewFixture, PopViewWithNoneLogsWithOneGoesHomeAndOtherwiseTellsTheNewTop) {
    Build({{"Home"}, {"Shop"}, {"Popup"}});
    manager->PopView();
    EXPECT_TRUE(Logged(LogLevel::Error, "[UIViewManager] Cannot pop view, view stack is empty."));
    EXPECT_EQ(AdapterOf("Home").View(), nullptr);

    manager->GoToScreen("Shop");
    manager->PopView();
    EXPECT_TRUE(Logged(LogLevel::Error, "[UIViewManager] View is only one, try to go to default view"));
    EXPECT_THAT(Stack(), ElementsAre("Home"));
    EXPECT_TRUE(manager->IsShowingView("Home"));
    EXPECT_FALSE(manager->IsShowingView("Shop"));

    manager->PushView("Popup");
    manager->PopView();
    EXPECT_THAT(Stack(), ElementsAre("Home"));
    // The count is exactly 1: going to Home as a screen did not count as becoming top, only the
    // pop that uncovered it did.
    EXPECT_EQ(View("Home")->becameTop, 1);
    EXPECT_EQ(AdapterOf("Popup").ViewStatus(), ViewState::Hided);
    EXPECT_FALSE(View("Popup")->GetGameObject().ActiveSelf());

    manager->PushView("Popup");
    manager->HideViewByName("Popup");
    // Still 1: hiding the top view by name uncovers Home as well, but only PopView tells the new
    // top.
    EXPECT_EQ(View("Home")->becameTop, 1);
}

TEST_F(ViewFixture, GoToScreenKeepsNamedViewsShownButStacksOnlyTheNewScreen) {
    Build({{"Home"}, {"Bar"}, {"Shop"}, {"Popup"}});
    manager->GoToScreen("Home");
    manager->PushView("Bar");
    EXPECT_EQ(Order("Bar"), 11);

    manager->GoToScreen("Shop", {"Bar"}, {});
    EXPECT_THAT(Stack(), ElementsAre("Shop"));
    EXPECT_TRUE(manager->IsShowingView("Bar"));
    EXPECT_FALSE(manager->IsShowingView("Home"));
    EXPECT_EQ(Order("Shop"), 12);  // above the kept bar, the top that was left on the stack

    manager->PushView("Popup");
    EXPECT_THAT(Stack(), ElementsAre("Shop", "Popup"));
    EXPECT_EQ(Order("Popup"), 13);

    // A shown view that is not stacked is hidden by name and the stack stays.
    manager->HideViewByName("Bar");
    EXPECT_THAT(Stack(), ElementsAre("Shop", "Popup"));
    EXPECT_FALSE(manager->IsShowingView("Bar"));
}

TEST_F(ViewFixture, AStackedViewWithoutInstanceIsRematchedFromTheShownViews) {
    Build({{"Home"}, {"Shop"}, {"Popup"}});
    manager->GoToScreen("Home");
    manager->PushView("Shop");
    manager->PushView("Popup");
    Engine::Destroy(&View("Shop")->GetGameObject());
    Frames(1);

    // Popup leaves and the entry below it, Shop, has no instance any more. That is logged, the
    // stack is rebuilt from the views still shown, and the top of the rebuilt stack is told.
    manager->PopView();
    EXPECT_TRUE(Logged(LogLevel::Error, "[UIViewManager] View is null: Shop"));
    EXPECT_TRUE(Logged(LogLevel::Info, "[UIViewManager] RematchViewStack: Home"));
    EXPECT_THAT(Stack(), ElementsAre("Home"));
    EXPECT_EQ(View("Home")->becameTop, 1);
}

TEST_F(ViewFixture, ARematchThatEmptiesTheStackTellsNobodyAndTheNextViewTakesTheDefaultLayer) {
    Build({{"Home"}, {"Shop"}, {"Popup"}});
    manager->GoToScreen("Home");
    manager->PushView("Shop");
    Engine::Destroy(&View("Home")->GetGameObject());
    Engine::Destroy(&View("Shop")->GetGameObject());
    Frames(1);

    manager->PushView("Popup");
    // The default order 10 and not 11: both stacked entries had lost their instances, so no top is
    // left to stand above.
    EXPECT_EQ(Order("Popup"), 10);
    EXPECT_THAT(Stack(), ElementsAre("Popup"));
}

TEST_F(ViewFixture, UnknownViewsAndMissingTemplatesChangeNothing) {
    Build({{"Home"}, {"Broken", HideJobState::Disable, nullptr, false}});
    manager->GoToScreen("Home");

    manager->PushView("Nope");
    // An unknown target must be refused before anything is hidden, or Home would be gone with
    // nothing in its place.
    manager->GoToScreen("Nope");
    manager->HideViewByName("Nope");
    EXPECT_FALSE(manager->IsShowingView("Nope"));
    EXPECT_TRUE(Logged(LogLevel::Error, "[UIViewManager] Can not find view : Nope"));
    EXPECT_THAT(Stack(), ElementsAre("Home"));
    EXPECT_TRUE(manager->IsShowingView("Home"));

    manager->PushView("Broken");
    EXPECT_TRUE(Logged(LogLevel::Error, "Can not load view prefab : Broken"));
    EXPECT_TRUE(Logged(LogLevel::Info, "[UIViewManager] PushViewError: Broken"));
    EXPECT_THAT(Stack(), ElementsAre("Home"));
    EXPECT_EQ(AdapterOf("Broken").ViewStatus(), ViewState::Hided);

    // A screen change that shows nothing rebuilds the stack from what is still showing.
    manager->PushView("Home");
    manager->GoToScreen("Broken", {"Home"}, {});
    EXPECT_THAT(Stack(), ElementsAre("Home"));
}

TEST_F(ViewFixture, ForceDestroyAllHiddenViewDestroysOnlyHiddenInstancesAndInitRunsAgain) {
    Build({{"Home"}, {"Popup"}});
    manager->GoToScreen("Home");
    manager->PushView("Popup");
    manager->PopView();
    manager->ForceDestroyAllHiddenView();
    // Null as soon as the call returns, before a frame has run, so the adapter does not hand out
    // an instance that is being destroyed.
    EXPECT_EQ(AdapterOf("Popup").View(), nullptr);
    EXPECT_NE(AdapterOf("Home").View(), nullptr);
    Frames(1);

    manager->PushView("Popup");
    EXPECT_EQ(Count("Popup.Init"), 2);
}

}  // namespace
}  // namespace Toolkit::UIView::Testing

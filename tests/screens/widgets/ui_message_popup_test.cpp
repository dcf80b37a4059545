#include "screens/widgets/ui_message_popup.h"

#include "screens/screen_fixture.h"
#include "screens/widgets/ui_message_yes_no_popup.h"

#include <gmock/gmock.h>

namespace Cadenzo {
namespace {

using ::testing::ElementsAre;

struct MessageFixture : Testing::ScreenFixture {
    std::vector<std::string> ran;
    void SetUp() override {
        Start({{"UIMessagePopup", &UIMessagePopup::BuildUIMessagePopup},
               {"UIMessageYesNoPopup", &UIMessageYesNoPopup::BuildUIMessageYesNoPopup}});
    }
    std::function<void()> Record(std::string what) {
        return [this, what = std::move(what)] { ran.push_back(what); };
    }
    void ShowYesNo(std::string title) {
        router->PushView("UIMessageYesNoPopup",
                         {UIMessageYesNoPopup::UIData{std::move(title), "YES", "NO", Record("yes"), Record("no")}});
        Frames(1);
    }
};

TEST_F(MessageFixture, ASecondMessageOverAShowingOneIsDropped) {
    router->ShowMessagePopup("FIRST", "one", "OK", Record("first"));
    Frames(1);
    router->ShowMessagePopup("SECOND", "two", "FINE", Record("second"));
    Frames(1);
    EXPECT_EQ(Text("UIMessagePopup", "Card/Title"), "FIRST");
    EXPECT_EQ(Text("UIMessagePopup", "Card/Message"), "one");
    EXPECT_EQ(Text("UIMessagePopup", "Card/Ok/Label"), "OK");

    Tap("UIMessagePopup", "Card/Ok");
    Frames(1);
    EXPECT_THAT(ran, ElementsAre("first"));
    EXPECT_FALSE(Showing("UIMessagePopup"));

    // Without an action OK only closes.
    router->ShowMessagePopup("NOTE", "", "OK", nullptr);
    Frames(1);
    Tap("UIMessagePopup", "Card/Ok");
    EXPECT_FALSE(Showing("UIMessagePopup"));
    EXPECT_THAT(ran, ElementsAre("first"));
}

// An action that closes its popup and opens it again with new arguments replaces the record it lives in while it
// runs; the popup runs a copy, so the action runs to its end (the sanitiser sees no freed function). The popup's
// own hide comes after the action and closes the new showing.
TEST_F(MessageFixture, AnActionThatReplacesItsPopupsDataRunsToItsEnd) {
    // The action's own state lives on the heap, where a freed action would be caught.
    const std::string first = "the first action, long enough to live on the heap";
    router->ShowMessagePopup("FIRST", "one", "OK", [this, first] {
        ViewOf<UIMessagePopup::UIMessagePopup>("UIMessagePopup").Hide();
        router->ShowMessagePopup("AGAIN", "two", "OK", Record("again"));
        ran.push_back(first);
    });
    Frames(1);
    Tap("UIMessagePopup", "Card/Ok");
    Frames(2);
    EXPECT_THAT(ran, ElementsAre(first));
    EXPECT_EQ(Text("UIMessagePopup", "Card/Title"), "AGAIN");
    EXPECT_FALSE(Showing("UIMessagePopup"));

    router->PushView(
        "UIMessageYesNoPopup",
        {UIMessageYesNoPopup::UIData{"Stay?",
                                     "YES",
                                     "NO",
                                     [this, first] {
                                         ViewOf<UIMessageYesNoPopup::UIMessageYesNoPopup>("UIMessageYesNoPopup").Hide();
                                         router->PushView("UIMessageYesNoPopup", {UIMessageYesNoPopup::UIData{
                                                                                     "Really?", "YES", "NO", {}, {}}});
                                         ran.push_back(first + " again");
                                     },
                                     {}}});
    Frames(1);
    Tap("UIMessageYesNoPopup", "Card/Yes");
    EXPECT_THAT(ran, ElementsAre(first, first + " again"));
    EXPECT_EQ(Text("UIMessageYesNoPopup", "Card/Title"), "Really?");
    EXPECT_FALSE(Showing("UIMessageYesNoPopup"));
}

TEST_F(MessageFixture, TheYesNoPopupRunsOnlyTheTappedActionAndNothingAfterItHides) {
    ShowYesNo("Delete the song?");
    EXPECT_EQ(Text("UIMessageYesNoPopup", "Card/Title"), "Delete the song?");
    EXPECT_EQ(Text("UIMessageYesNoPopup", "Card/No/Label"), "NO");
    Tap("UIMessageYesNoPopup", "Card/No");
    EXPECT_THAT(ran, ElementsAre("no"));
    EXPECT_FALSE(Showing("UIMessageYesNoPopup"));

    // A late tap on the hidden popup finds no data.
    auto& popup = ViewOf<UIMessageYesNoPopup::UIMessageYesNoPopup>("UIMessageYesNoPopup");
    EXPECT_FALSE(popup.HasData());
    popup.OnYesBtnClick();
    EXPECT_THAT(ran, ElementsAre("no"));

    // Opened without its record it keeps its texts.
    router->PushView("UIMessageYesNoPopup", {});
    Frames(1);
    EXPECT_EQ(Text("UIMessageYesNoPopup", "Card/Title"), "Delete the song?");
    Tap("UIMessageYesNoPopup", "Card/Yes");
    EXPECT_THAT(ran, ElementsAre("no"));
}

}  // namespace
}  // namespace Cadenzo

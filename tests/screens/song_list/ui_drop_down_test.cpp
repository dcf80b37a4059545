// The search bar's drop-downs as the bar builds them: they grow and fade open, shrink and fade closed, and say so
// only once they have; the panel around them follows the growing height.

#include "screens/song_list/ui_drop_down.h"

#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "screens/song_list/ui_search_bar.h"
#include "screens/widget_fixture.h"

namespace Cadenzo {
namespace {

struct DropDownFixture : Testing::WidgetFixture {
    UISearchBar* bar = nullptr;
    UIDropDown* sort = nullptr;
    int opened = 0, closed = 0;
    std::vector<std::string> values;

    void SetUp() override {
        WidgetFixture::SetUp();
        bar = SearchBarNode("Bar").Build(canvas->GetGameObject()).GetComponent<UISearchBar>();
        Step();
        sort = bar->_dropdownSearchType.Get();
        ASSERT_NE(sort, nullptr);
        sort->OnDropdownOpened.Add([this] { ++opened; });
        sort->OnDropdownClosed.Add([this] { ++closed; });
        sort->OnValueChanged.Add([this](const std::string& v) { values.push_back(v); });
        bar->ToggleSortPanel();
        Seconds(0.1);
    }
    void Seconds(double s) {
        WidgetFixture::Seconds(s);
        canvas->UpdateLayout();
    }
    void Click(const std::string& path) { bar->GetGameObject().Find(path)->GetComponent<Engine::Button>()->onClick(); }
    Engine::GameObject& Options() { return *sort->options; }
    float Alpha() { return Options().GetComponent<Engine::CanvasGroup>()->alpha; }
    /// Top edge of the group drop-down under the sort drop-down, in the panel's space.
    float GroupTop() { return Engine::RectOf(bar->_dropdownSearchGroup->GetGameObject()).anchoredPosition.y; }
};

TEST_F(DropDownFixture, OpensAndClosesOverItsTweenAndSaysSoOnlyAfterwards) {
    EXPECT_FALSE(sort->IsOpen());
    EXPECT_FALSE(Options().ActiveSelf()) << "closed at creation";
    EXPECT_EQ(sort->CurrentHeight(), 0);
    EXPECT_EQ(closed, 0) << "nobody opened it, so its first closing tells nobody";
    const float restTop = GroupTop();

    Click("SortPanel/SortType/SortTypeHeader");
    Seconds(0.15);
    EXPECT_EQ(opened, 0) << "not before its tween has run";
    const float mid = sort->CurrentHeight();
    EXPECT_GT(mid, 0);
    EXPECT_LT(mid, sort->_height);
    EXPECT_GT(Alpha(), 0);
    EXPECT_LT(Alpha(), 1);
    // What is laid out follows the growing box: its rectangle (which clips the choices) and what lies under it.
    EXPECT_FLOAT_EQ(Engine::RectOf(Options()).rect.w, mid);
    EXPECT_FLOAT_EQ(restTop - GroupTop(), mid);

    Seconds(0.2);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(sort->CurrentHeight(), sort->_height);
    EXPECT_EQ(Alpha(), 1);
    EXPECT_FLOAT_EQ(restTop - GroupTop(), sort->_height);

    // Choosing reports the value at once and closes; the closing is told when the list is gone.
    Click("SortPanel/SortType/Options/Choices/Score");
    EXPECT_EQ(values, std::vector<std::string>{"Score"});
    EXPECT_EQ(sort->_textSortNameType->Text(), "Score");
    EXPECT_FALSE(sort->IsOpen());
    Seconds(0.15);
    EXPECT_EQ(closed, 0);
    EXPECT_GT(sort->CurrentHeight(), 0);
    Seconds(0.2);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(Options().ActiveSelf());
    EXPECT_FLOAT_EQ(GroupTop(), restTop);
    EXPECT_EQ(opened, 1);
}

TEST_F(DropDownFixture, ClosingWhileItStillGrowsNeverSaysItOpened) {
    Click("SortPanel/SortType/SortTypeHeader");
    Seconds(0.1);
    Click("SortPanel/SortType/SortTypeHeader");
    Seconds(0.4);
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(sort->CurrentHeight(), 0);
    EXPECT_FALSE(Options().ActiveSelf());

    sort->SetValueWithoutNotify("Name");
    EXPECT_EQ(sort->_textSortNameType->Text(), "Name");
    EXPECT_TRUE(values.empty());
}

}  // namespace
}  // namespace Cadenzo

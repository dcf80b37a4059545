// The search bar's row of filter tabs as the bar builds it: the row is as wide as its tabs, and choosing a tab
// scrolls it into view, half a neighbour's width in from the left edge.

#include "screens/song_list/ui_home_filter_ver2.h"

#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_rect.h"
#include "game/catalogue/home_filter_config.h"
#include "screens/song_list/ui_search_bar.h"
#include "screens/widget_fixture.h"

namespace Cadenzo {
namespace {

struct FilterRowFixture : Testing::WidgetFixture {
    UIHomeFilterVer2* row = nullptr;
    Engine::StableList<HomeFilterConfig> rows;

    void SetUp() override {
        WidgetFixture::SetUp();
        Engine::GameObject& bar = SearchBarNode("Bar").Build(canvas->GetGameObject());
        Step();
        bar.Find("FilterTabs")->SetActive(true);  // as the bar shows it with the remote filter on
        row = bar.Find("FilterTabs")->GetComponent<UIHomeFilterVer2>();
        ASSERT_NE(row, nullptr);
        for (int i = 0; i < 12; ++i) rows.emplace_back().filter = i == 0 ? "All" : "Mood" + std::to_string(i);
    }
    /// Left and right edge of an object on the screen, in pixels.
    std::pair<float, float> Span(const Engine::GameObject& o) {
        glm::vec2 corners[4];
        Engine::PixelCorners(*canvas, o.GetTransform(), corners);
        return {std::min(corners[0].x, corners[2].x), std::max(corners[0].x, corners[2].x)};
    }
    Engine::GameObject& Tab(int i) { return *row->container->Children()[static_cast<std::size_t>(i)]; }
    void Choose(int i) {
        row->Group().SetTabSelected(row->TabIds()[static_cast<std::size_t>(i)]);
        Seconds(0.5);  // twice the animation
    }
};

TEST_F(FilterRowFixture, ChoosingAFarTabScrollsItIntoView) {
    row->Initialize(rows, {});
    Step();
    const auto [viewLeft, viewRight] = Span(row->scrollRect->GetGameObject());
    ASSERT_GT(Span(Tab(11)).first, viewRight) << "the last tab starts out of view";

    Choose(11);
    EXPECT_FLOAT_EQ(1, row->scrollRect->NormalizedPosition().x);
    const auto [left, right] = Span(Tab(11));
    EXPECT_GE(left, viewLeft - 0.5f);
    EXPECT_LE(right, viewRight + 0.5f);

    Choose(0);
    EXPECT_NEAR(viewLeft, Span(Tab(0)).first, 0.5f);
}

// The stop follows the row's own spacing and left padding, whatever they are.
TEST_F(FilterRowFixture, AChosenTabStopsHalfANeighbourInFromTheLeft) {
    row->horizontalLayoutGroup->spacing = 40;
    row->horizontalLayoutGroup->paddingLeft = 30;
    row->Initialize(rows, {});
    Step();
    const float viewLeft = Span(row->scrollRect->GetGameObject()).first;
    for (int i : {5, 3, 7}) {
        Choose(i);
        // Tab i starts half a neighbour's width (the neighbour is 220 wide) into the view.
        EXPECT_NEAR(viewLeft + 110, Span(Tab(i)).first, 0.5f) << "tab " << i;
    }
}

}  // namespace
}  // namespace Cadenzo

#include "engine/ui/image.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/scroll_rect.h"
#include "ui_fixture.h"

namespace Engine {
namespace {

/// A 1000 x 1000 viewport in the middle of the screen (x 40..1040, y 460..1460 in pixels).
struct ScrollFixture : UiFixture {
    GameObject* view = nullptr;
    void SetUp() override {
        UiFixture::SetUp();
        view = &Ui("view");
        RectOf(*view).sizeDelta = {1000, 1000};
        view->AddComponent<Image>();
    }
};

TEST_F(ScrollFixture, FlingGlidesToRestAndTheWheelScrolls) {
    auto& scroll = view->AddComponent<ScrollRect>();
    RectOf(scroll.Content()).sizeDelta = {0, 5000};
    Step();
    Hold({540, 700}, {540, 1000}, 5);  // 60 pixels a frame upwards: the content follows the finger
    EXPECT_FLOAT_EQ(scroll.ContentPosition().y, 300);
    EXPECT_GT(scroll.Velocity().y, 1000);
    Touch({540, 1000}, TouchPhase::Ended);
    const float released = scroll.ContentPosition().y;
    for (int i = 0; i < 600 && scroll.Velocity().y != 0; ++i) Step();
    EXPECT_EQ(scroll.Velocity().y, 0);
    const float rest = scroll.ContentPosition().y;
    EXPECT_GT(rest, released + 100);  // it glided on
    EXPECT_LE(rest, 4000);
    Step();
    EXPECT_EQ(scroll.ContentPosition().y, rest);

    Input::Frame wheel;
    wheel.pointer = {540, 960};
    wheel.scroll = {0, 2};  // two lines away from the user: back towards the top
    Step(wheel);
    EXPECT_FLOAT_EQ(scroll.ContentPosition().y, rest - 120);
    wheel.scroll = {0, 1000};
    Step(wheel);
    EXPECT_EQ(scroll.ContentPosition().y, 0);  // clamped at the top
}

TEST_F(ScrollFixture, OverstretchedContentSpringsBackAndCrossDragsGoToTheParent) {
    auto& outer = view->AddComponent<ScrollRect>();
    RectOf(outer.Content()).sizeDelta = {0, 3000};
    GameObject& carousel = Ui("carousel", &outer.Content());
    RectOf(carousel).anchorMin = RectOf(carousel).anchorMax = {0.5f, 1};
    RectOf(carousel).pivot = {0.5f, 1};
    RectOf(carousel).sizeDelta = {1000, 1000};
    carousel.AddComponent<Image>();
    auto& inner = carousel.AddComponent<ScrollRect>();
    inner.horizontal = true;
    inner.vertical = false;
    RectOf(inner.Content()).sizeDelta = {2000, 0};
    Step();

    Hold({540, 900}, {540, 1100}, 4);  // vertical drag on the horizontal carousel moves the list
    EXPECT_FLOAT_EQ(outer.ContentPosition().y, 200);
    EXPECT_EQ(inner.ContentPosition().x, 0);
    Touch({540, 1100}, TouchPhase::Ended);
    outer.StopMovement();
    const float listAt = outer.ContentPosition().y;
    Hold({900, 900}, {500, 900}, 4);
    EXPECT_FLOAT_EQ(inner.ContentPosition().x, -400);
    EXPECT_EQ(outer.ContentPosition().y, listAt);
    Touch({500, 900}, TouchPhase::Ended);

    outer.SetContentPosition({0, 0});
    outer.StopMovement();
    Drag({540, 1100}, {540, 800}, 4);  // pulls the top down past the edge
    EXPECT_LT(outer.ContentPosition().y, 0);
    EXPECT_GT(outer.ContentPosition().y, -300);  // rubber: less than the finger moved
    for (int i = 0; i < 120; ++i) Step();
    EXPECT_NEAR(outer.ContentPosition().y, 0, 0.01);
}

/// Rows of 100 units, except every fifth of 300; counts the cells it creates.
struct Rows final : IRecyclingListSource {
    int count = 100;
    int created = 0;
    int GetNumberOfCells(RecyclingList&) override { return count; }
    float GetCellViewSize(RecyclingList&, int row) override { return row % 5 == 0 ? 300.f : 100.f; }
    GameObject& GetCellView(RecyclingList& list, int row) override {
        if (GameObject* reused = list.DequeueCell("cell")) return *reused;
        ++created;
        return list.Content().CreateChild("row");
    }
};

TEST_F(ScrollFixture, RecyclingListShowsOnlyVisibleRowsAndReusesCells) {
    Rows rows;
    auto& list = view->AddComponent<RecyclingList>();
    list.SetSource(&rows);
    Step();
    list.ReloadData();
    // Offsets: 0 (300), 300, 400, 500, 600, 700 (300), 1000 ... the view shows 1000 units.
    EXPECT_EQ(list.VisibleRows(), (std::pair<int, int>{0, 5}));
    EXPECT_EQ(rows.created, 6);
    EXPECT_EQ(RectOf(list.Content()).sizeDelta.y, 20 * 300 + 80 * 100);

    for (int i = 0; i < 10; ++i) Drag({540, 600}, {540, 1300}, 7);  // flick down the list, repeatedly
    for (int i = 0; i < 300; ++i) Step();
    const auto [first, last] = list.VisibleRows();
    EXPECT_GT(first, 20);
    EXPECT_LE(rows.created, 12);  // cells came back from the pool
    EXPECT_EQ(static_cast<int>(list.ActiveCells().size()), last - first + 1);
    for (auto& [row, cell] : list.ActiveCells()) {
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->GetComponent<RecyclingListCell>()->Row(), row);
        EXPECT_EQ(RectOf(*cell).anchoredPosition.y, -list.RowOffset(row));
    }

    list.JumpToIndex(50, 0.5f, 0.5f, 0.5f, Ease::InOutSine);  // row 50 (300 tall) starts at 10 * 300 + 40 * 100
    for (int i = 0; i < 40; ++i) Step();
    EXPECT_FLOAT_EQ(list.ScrollPosition(), 7000 + 150 - 500);
    EXPECT_TRUE(list.ActiveCells().contains(50));

    list.ReloadData();
    EXPECT_EQ(list.ScrollPosition(), 0);
    EXPECT_EQ(list.VisibleRows(), (std::pair<int, int>{0, 5}));
}

// Left to right: the content and each cell are laid along x from the left edge, over the list's whole height.
TEST_F(ScrollFixture, AHorizontalRecyclingListLaysItsRowsAlongX) {
    Rows rows;
    auto& list = view->AddComponent<RecyclingList>();
    list.horizontal = true;
    list.SetSource(&rows);
    Step();
    list.ReloadData();
    EXPECT_EQ(list.VisibleRows(), (std::pair<int, int>{0, 5}));
    const RectData& content = RectOf(list.Content());
    EXPECT_EQ(content.sizeDelta, glm::vec2(20 * 300 + 80 * 100, 0));
    EXPECT_EQ(content.anchorMin, glm::vec2(0, 0));
    EXPECT_EQ(content.anchorMax, glm::vec2(0, 1));
    ASSERT_EQ(list.ActiveCells().size(), 6u);
    for (auto& [row, cell] : list.ActiveCells()) {
        const RectData& r = RectOf(*cell);
        EXPECT_EQ(r.anchoredPosition, glm::vec2(list.RowOffset(row), 0)) << row;
        EXPECT_EQ(r.sizeDelta, glm::vec2(rows.GetCellViewSize(list, row), 0)) << row;
        EXPECT_EQ(r.pivot, glm::vec2(0, 0.5f)) << row;
    }
}

}  // namespace
}  // namespace Engine

/*
 * Runs the home shell and the discovery page and checks what a player would notice while they
 * change: bars that keep above the screens during a tab switch, tabs that react to a click,
 * pictures that reach the right cell, and drags that reach the right scroll view. The shell tests
 * go through the router and step frame by frame. Picture tests replace the static texture loader
 * with one whose loads wait for a release, so a cell can be reused while its old picture is still
 * on its way. The drag tests check the routing rule alone first, then with real touches.
 */
#include "engine/graphics/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_fixture.h"
#include "game/catalogue/category_item.h"
#include "game/catalogue/home_filter_config.h"
#include "game/navigation/context_ui_flow.h"
#include "game/online/remote_image_extension.h"
#include "game/style/button_interactive.h"
#include "kit/widgets/ui_tab.h"
#include "screens/discovery/discovery_cells.h"
#include "screens/discovery/ui_discovery.h"
#include "screens/home/ui_bottom_bar.h"
#include "screens/home/ui_songlist.h"
#include "screens/home/ui_top_bar.h"
#include "screens/screen_fixture.h"
#include "screens/song_list/ui_home_filter_ver2.h"
#include "screens/song_list/ui_search_bar.h"
#include "screens/widgets/plain_views.h"
#include "screens/widgets/scroll_rect_nested.h"

namespace Cadenzo {
namespace {

struct HomeShell : Testing::ScreenFixture {
    void SetUp() override {
        // UIDiscovery is registered with the song list's builder. The tab switch needs a second
        // view under that name whose sorting order can be read, not the contents of the discovery
        // page.
        Start({{"UIMainBackground", &BuildUIMainBackground},
               {"UITopBar", &BuildUITopBar},
               {"UIBottomBar", &BuildUIBottomBar},
               {"UISonglist", &BuildUISonglist},
               {"UIDiscovery", &BuildUISonglist}});
        router->ContextUIFlow = std::make_shared<ContextUIFlow>();
    }
    // Needs a view that already exists, so the callers ask for it after the view has been shown.
    int Order(const std::string& view) { return AdapterOf(view).View()->GetCanvas()->SortingOrder(); }
};

TEST_F(HomeShell, BarsStayAboveTheBackdropAndTheNewScreenOnEveryFrameOfATabSwitch) {
    router->MoveToMainUINavigation(BottomMenuItemType::Home, {});
    Seconds(2);
    ASSERT_TRUE(Showing("UITopBar"));
    ASSERT_TRUE(Showing("UIBottomBar"));
    router->MoveToMainUINavigation(BottomMenuItemType::Discovery, {});
    // The checks run before the first frame of the switch and again after each step, so a bar that
    // drops out or falls behind for a single frame fails with its frame number.
    for (int frame = 0; frame < 30; ++frame) {
        ASSERT_TRUE(Showing("UITopBar")) << frame;
        ASSERT_TRUE(Showing("UIBottomBar")) << frame;
        for (const char* bar : {"UITopBar", "UIBottomBar"}) {
            EXPECT_GT(Order(bar), Order("UIMainBackground")) << bar << " frame " << frame;
            // The new screen need not be there from the first frame on; its order is compared once
            // it shows.
            if (Showing("UIDiscovery")) EXPECT_GT(Order(bar), Order("UIDiscovery")) << bar << " frame " << frame;
        }
        Frames(1);
    }
    EXPECT_FALSE(Showing("UISonglist"));
}

TEST_F(HomeShell, BarsStartOffScreenAndSlideIn) {
    router->MoveToMainUINavigation(BottomMenuItemType::Home, {});
    // Three frames are enough for the bar to exist but not for its slide to begin, so it still
    // stands at the hidden offset. Two seconds later it rests at 0.
    Frames(3);
    auto& top = ViewOf<UITopBar>("UITopBar");
    EXPECT_FLOAT_EQ(UITopBar::kHiddenOffset, Engine::RectOf(*top.topRectTransform).anchoredPosition.y);
    Seconds(2);
    EXPECT_FLOAT_EQ(0, Engine::RectOf(*top.topRectTransform).anchoredPosition.y);
    auto& bottom = ViewOf<UIBottomBar>("UIBottomBar");
    ASSERT_EQ(5u, bottom.BottomMenuItems.size());
    for (auto& item : bottom.BottomMenuItems) EXPECT_FLOAT_EQ(0, Engine::RectOf(*item->Panel()).anchoredPosition.y);
}

/// A tap reaches the first click handler on the object it lands on: for the bar's tabs that must be their button,
/// which presses like every other button and selects the tab.
TEST_F(HomeShell, FilterTabsAndSortChoicesAreButtonsThatSelectThem) {
    auto& parent = runtime.Scenes().ActiveScene()->CreateObject("Parent");
    Engine::GameObject& bar = SearchBarNode("SearchBar").Build(parent);
    Frames(1);
    // Shown as when the remote filter is on and the sort panel is open with its drop-down.
    for (const char* shown : {"FilterTabs", "SortPanel", "SortPanel/SortType/Options"})
        bar.Find(shown)->SetActive(true);
    // Finds the handler a click on the tab would reach. The cast gives null when something other
    // than a button comes first, and the callers skip the click on null, so the failed expectation
    // is reported without a crash.
    auto pressedBy = [](Engine::GameObject& tab) {
        auto* button = dynamic_cast<Engine::Button*>(Engine::FindHandler<Engine::IPointerClickHandler>(&tab));
        EXPECT_NE(nullptr, button) << tab.Name() << " is not taken by its button";
        EXPECT_NE(nullptr, tab.GetComponent<ButtonInteractive>()) << tab.Name() << " has no press feel";
        return button;
    };

    auto& row = *bar.Find("FilterTabs")->GetComponent<UIHomeFilterVer2>();
    Engine::StableList<HomeFilterConfig> rows;
    for (const char* name : {"All", "Chill", "Party"}) {
        HomeFilterConfig config;
        config.filter = name;
        rows.push_back(config);
    }
    std::vector<std::string> chosen;
    row.Initialize(rows, [&](const std::string& id) { chosen.push_back(id); });
    Engine::GameObject& tabs = *bar.Find("FilterTabs/Tabs");
    ASSERT_EQ(3u, tabs.ChildCount());
    // Clicked out of row order, so the ids have to follow the tab and not the sequence of clicks:
    // positions 2, 0, 1 give Party, All, Chill.
    for (std::size_t i : {2u, 0u, 1u})
        if (Engine::Button* button = pressedBy(*tabs.Children()[i])) button->onClick();
    EXPECT_EQ((std::vector<std::string>{"Party", "All", "Chill"}), chosen);

    Engine::GameObject& name = *bar.Find("SortPanel/SortType/Options/Choices/Name");
    if (Engine::Button* button = pressedBy(name)) button->onClick();
    Frames(1);
    EXPECT_TRUE(name.GetComponent<GameKit::UITab>()->IsOn());
}

/// Pictures that arrive when the test says so.
struct LatePictures {
    // Holds one gate for each address. A second request for the same address puts a new gate in
    // its place, and the earlier load can then no longer be released from here.
    std::map<std::string, std::shared_ptr<bool>> released;
    LatePictures() {
        // A picture already in the cache could be served without asking the loader, so the cache
        // is emptied before the loader is installed and again after it is removed.
        RemoteImageExtension::ClearCache();
        RemoteImageExtension::SetTextureLoader(
            [this](const RemoteImageExtension::TextureRequest& r) { return Load(r.url); });
    }
    ~LatePictures() {
        // The loader captures this object and has to be taken out before the object is gone.
        RemoteImageExtension::SetTextureLoader({});
        RemoteImageExtension::ClearCache();
    }
    // The address is taken by value because the coroutine may outlive the request it came from. It
    // shares the gate with the map, so a load that is still waiting when this object is destroyed
    // keeps a valid flag.
    Engine::Task<std::shared_ptr<Engine::Texture>> Load(std::string url) {
        auto gate = released[url] = std::make_shared<bool>(false);
        while (!*gate) co_await Engine::NextFrame();
        const std::uint8_t white[4] = {255, 255, 255, 255};
        co_return Engine::Texture::FromPixels(1, 1, white);
    }
    // Throws when the address was never requested, so a test cannot go on as if a picture had been
    // on its way.
    void Release(const std::string& url) { *released.at(url) = true; }
};

TEST_F(HomeShell, APictureThatArrivesAfterItsCellWasReusedIsDropped) {
    LatePictures pictures;
    auto& parent = runtime.Scenes().ActiveScene()->CreateObject("Row");
    Engine::GameObject& cell = BuildDiscoveryCell(parent, CategoryType::Album);
    auto& view = *cell.GetComponent<D_CategoryItemView>();
    CategoryItem a, b;
    a.Id = "a";
    a.Icon = "a.png";
    b.Id = "b";
    b.Icon = "b.png";
    view.SetData(&a);
    Frames(1);
    view.SetData(&b);  // reused for another album before a's picture came
    pictures.Release("a.png");
    Frames(3);
    EXPECT_FALSE(view.icon->GetGameObject().ActiveSelf()) << "a's picture must not land on b's cell";
    // The cell still waits for its own picture: dropping a's must not have cancelled b's.
    pictures.Release("b.png");
    Frames(3);
    EXPECT_TRUE(view.icon->GetGameObject().ActiveSelf());
    // A cell destroyed before its picture comes is simply gone.
    CategoryItem c;
    c.Id = "c";
    c.Icon = "c.png";
    view.SetData(&c);
    Engine::Destroy(&cell);
    Frames(1);
    pictures.Release("c.png");
    Frames(3);
}

struct DiscoveryPage : Testing::ScreenFixture {
    void SetUp() override { Start({{"UIDiscovery", &BuildUIDiscovery}}); }
};

TEST_F(DiscoveryPage, ARecycledCellShowsOnlyThePictureOfItsOwnItem) {
    LatePictures pictures;
    router->PushView("UIDiscovery", {});
    Seconds(1);
    ASSERT_TRUE(Showing("UIDiscovery"));
    auto& row = *AdapterOf("UIDiscovery").View()->GetGameObject().Find("Page/Rows/Albums")->GetComponent<D_Category>();
    row.GetGameObject().SetActive(true);                           // no discovery table here: every row starts hidden
    AdapterOf("UIDiscovery").View()->GetCanvas()->UpdateLayout();  // nor an event system to lay the page out
    // The row is given pointers into this vector, so it has its full size before the first address
    // is taken and does not grow afterwards.
    std::vector<CategoryItem> albums(12);
    std::vector<const CategoryItem*> items;
    for (std::size_t i = 0; i < albums.size(); ++i) {
        albums[i].Id = "album" + std::to_string(i);
        albums[i].Title = "Album " + std::to_string(i);
        albums[i].Icon = albums[i].Id + ".png";
        items.push_back(&albums[i]);
    }
    row.Load(items, {});
    Frames(2);
    // Maps the ids on show to their views and checks on the way that each active cell is bound to
    // the item at its own index.
    auto shown = [&] {
        std::map<std::string, const D_CategoryItemView*> cells;
        for (const auto& [index, cell] : row.list->ActiveCells()) {
            const auto* view = cell->GetComponent<D_CategoryItemView>();
            EXPECT_TRUE(cell->ActiveSelf());
            EXPECT_EQ(view->Item(), items[std::size_t(index)]) << "row " << index;
            cells[view->Item()->Id] = view;
        }
        return cells;
    };
    ASSERT_TRUE(shown().contains("album0"));
    const std::size_t cellsBuilt = row.list->Content().Children().size();
    // Fewer cells than the 12 albums means that the row recycles. With a cell for every album,
    // scrolling would reuse none and the rest of the test would prove nothing.
    EXPECT_LT(cellsBuilt, albums.size());

    // Scrolled along before album 0's picture came: its cell now shows a later album.
    row.list->Scroller().SetContentPosition({-(row.cellSize + 24) * 7, 0});
    Frames(2);
    auto cells = shown();
    ASSERT_FALSE(cells.contains("album0"));
    ASSERT_TRUE(cells.contains("album7"));
    EXPECT_EQ(row.list->Content().Children().size(), cellsBuilt) << "cells are reused, not added";
    pictures.Release("album0.png");
    Frames(3);
    // None of the albums on show has had its picture released yet, so a visible icon here could
    // only be album 0's picture in a reused cell.
    for (const auto& [id, view] : cells) EXPECT_FALSE(view->icon->GetGameObject().ActiveSelf()) << id;
    pictures.Release("album7.png");
    Frames(3);
    EXPECT_TRUE(cells.at("album7")->icon->GetGameObject().ActiveSelf());
    // Empties the row while the albums still exist, because its cells hold pointers to them and
    // the page outlives these local vectors.
    row.Load({}, {});
}

TEST_F(DiscoveryPage, ASearchThatFindsNothingSaysSoAndLeavingTheSearchBringsTheRowsBack) {
    router->PushView("UIDiscovery", {});
    Seconds(1);
    auto& page = ViewOf<UIDiscovery>("UIDiscovery");
    // The page answers within the call: no frame runs between the request and the checks, and the
    // same holds for leaving the search.
    page.ShowSonglistBySearch("no such song");
    EXPECT_TRUE(page.IsSearching());
    EXPECT_TRUE(page.emptyNote->ActiveSelf());
    EXPECT_FALSE(page.categoryContent->ActiveSelf());
    page.RemoveSonglistSearch();
    EXPECT_FALSE(page.IsSearching());
    EXPECT_FALSE(page.emptyNote->ActiveSelf());
    EXPECT_TRUE(page.categoryContent->ActiveSelf());
}

TEST(ScrollRectNested, HandsADragAcrossItsAxisToTheEnclosingView) {
    // In these cases x is compared with y plus the margin of 5. A vertical view hands on {12, 4},
    // since 12 > 9, and keeps {8, 4}, since 8 < 9. A horizontal view does the reverse: it hands on
    // {8, 4} and keeps {10, 4}, since 10 > 9. With both axes fixed, {9, 4} lies exactly on the
    // line and stays, and with both free {5, 5} stays too.
    const struct {
        glm::vec2 delta;
        bool horizontal, vertical, toParent;
    } cases[] = {
        {{12, 4}, false, true, true},
        {{8, 4}, false, true, false},
        {{8, 4}, true, false, true},
        {{10, 4}, true, false, false},
        {{0, 3}, true, false, true},
        {{5, 5}, true, true, false},
        // A view fixed on both axes hands on everything off the margin's line.
        {{12, 4}, false, false, true},
        {{0, 3}, false, false, true},
        {{9, 4}, false, false, false},
    };
    for (const auto& t : cases)
        EXPECT_EQ(t.toParent, ScrollRectNested::RoutesToParent(t.delta, t.horizontal, t.vertical, 5))
            << t.delta.x << "," << t.delta.y;
}

using NestedDrag = Engine::UiFixture;

// The event that starts a drag decides by its own movement: a finger that creeps one way under the drag threshold
// and then turns quickly goes where the turn points, and a row that keeps the drag does not hand it on after all.
TEST_F(NestedDrag, TheTurnThatStartsADragDecidesWhichViewTakesIt) {
    // Each case is chosen so that the turn and the whole path disagree. The turn {8, 0} has 8 > 0
    // + 5 and belongs to the row, while the whole path {8, 9} has 8 < 14 and would go to the page.
    // The turn {2, 6} has 2 < 11 and goes to the page, while the whole path {11, 6} lies on the
    // line, 11 = 6 + 5, and would not be handed on.
    const struct {
        const char* name;
        glm::vec2 creep, turn;
        bool toPage;
    } cases[] = {
        {"creeps down, turns along the row", {0, 9}, {8, 0}, false},
        {"creeps along the row, turns down", {9, 0}, {2, 6}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::GameObject& pageObject = Ui("Page");
        Engine::RectOf(pageObject).sizeDelta = {1000, 1000};
        pageObject.AddComponent<Engine::Image>();
        auto& page = pageObject.AddComponent<Engine::ScrollRect>();
        // The page's content is taller than the page and the row's content is wider than the row,
        // so both views have room to move along their axis.
        Engine::RectOf(page.Content()).sizeDelta = {0, 3000};
        Engine::GameObject& rowObject = Ui("Row", &page.Content());
        Engine::RectOf(rowObject).anchorMin = Engine::RectOf(rowObject).anchorMax = {0.5f, 1};
        Engine::RectOf(rowObject).pivot = {0.5f, 1};
        Engine::RectOf(rowObject).sizeDelta = {1000, 1000};
        rowObject.AddComponent<Engine::Image>();
        auto& nested = rowObject.AddComponent<ScrollRectNested>();
        nested.buffer = 5;
        auto& row = rowObject.AddComponent<Engine::ScrollRect>();
        row.horizontal = true;
        row.vertical = false;
        Engine::RectOf(row.Content()).sizeDelta = {2000, 0};
        Step();

        const glm::vec2 press{540, 900};
        Touch(press, Engine::TouchPhase::Began);
        // The creep arrives in thirds, at 3, 6 and 9 units from the press, so the touch has a
        // history of movement before the turn.
        for (int i = 1; i <= 3; ++i) Touch(press + c.creep * (float(i) / 3), Engine::TouchPhase::Moved);
        ASSERT_FALSE(page.IsDragging() || row.IsDragging()) << "the creep stays under the drag threshold";
        // The turn takes the finger to about 12 units from the press, which is far enough to start
        // the drag, and its own movement is what the routing sees.
        Touch(press + c.creep + c.turn, Engine::TouchPhase::Moved);
        // Exactly one of the two views may be dragging, and the nested component's flag has to
        // agree with the view that took it.
        EXPECT_EQ(c.toPage, page.IsDragging());
        EXPECT_EQ(!c.toPage, row.IsDragging());
        EXPECT_EQ(c.toPage, nested.routeToParent);
        Touch(press + c.creep + c.turn, Engine::TouchPhase::Ended);
        // Each case builds its own page and row. The old ones are removed, with a step to finish
        // it, so that they cannot catch the touches of the next case.
        Engine::Destroy(&pageObject);
        Step();
    }
}

}  // namespace
}  // namespace Cadenzo

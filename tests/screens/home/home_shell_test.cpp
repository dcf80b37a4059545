#include "engine/graphics/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/catalogue/category_item.h"
#include "game/navigation/context_ui_flow.h"
#include "game/online/remote_image_extension.h"
#include "screens/discovery/discovery_cells.h"
#include "screens/home/ui_bottom_bar.h"
#include "screens/home/ui_songlist.h"
#include "screens/home/ui_top_bar.h"
#include "screens/screen_fixture.h"
#include "screens/widgets/plain_views.h"
#include "screens/widgets/scroll_rect_nested.h"

namespace Cadenzo {
namespace {

struct HomeShell : Testing::ScreenFixture {
    void SetUp() override {
        Start({{"UIMainBackground", &BuildUIMainBackground},
               {"UITopBar", &BuildUITopBar},
               {"UIBottomBar", &BuildUIBottomBar},
               {"UISonglist", &BuildUISonglist},
               {"UIDiscovery", &BuildUISonglist}});
        router->ContextUIFlow = std::make_shared<ContextUIFlow>();
    }
    int Order(const std::string& view) { return AdapterOf(view).View()->GetCanvas()->SortingOrder(); }
};

TEST_F(HomeShell, BarsStayAboveTheBackdropAndTheNewScreenOnEveryFrameOfATabSwitch) {
    router->MoveToMainUINavigation(BottomMenuItemType::Home, {});
    Seconds(2);
    ASSERT_TRUE(Showing("UITopBar"));
    ASSERT_TRUE(Showing("UIBottomBar"));
    router->MoveToMainUINavigation(BottomMenuItemType::Discovery, {});
    for (int frame = 0; frame < 30; ++frame) {
        ASSERT_TRUE(Showing("UITopBar")) << frame;
        ASSERT_TRUE(Showing("UIBottomBar")) << frame;
        for (const char* bar : {"UITopBar", "UIBottomBar"}) {
            EXPECT_GT(Order(bar), Order("UIMainBackground")) << bar << " frame " << frame;
            if (Showing("UIDiscovery")) EXPECT_GT(Order(bar), Order("UIDiscovery")) << bar << " frame " << frame;
        }
        Frames(1);
    }
    EXPECT_FALSE(Showing("UISonglist"));
}

TEST_F(HomeShell, BarsStartOffScreenAndSlideIn) {
    router->MoveToMainUINavigation(BottomMenuItemType::Home, {});
    Frames(3);
    auto& top = ViewOf<UITopBar>("UITopBar");
    EXPECT_FLOAT_EQ(UITopBar::kHiddenOffset, Engine::RectOf(*top.topRectTransform).anchoredPosition.y);
    Seconds(2);
    EXPECT_FLOAT_EQ(0, Engine::RectOf(*top.topRectTransform).anchoredPosition.y);
    auto& bottom = ViewOf<UIBottomBar>("UIBottomBar");
    ASSERT_EQ(5u, bottom.BottomMenuItems.size());
    for (auto& item : bottom.BottomMenuItems) EXPECT_FLOAT_EQ(0, Engine::RectOf(*item->Panel()).anchoredPosition.y);
}

/// Pictures that arrive when the test says so.
struct LatePictures {
    std::map<std::string, std::shared_ptr<bool>> released;
    LatePictures() {
        RemoteImageExtension::ClearCache();
        RemoteImageExtension::SetTextureLoader([this](RemoteImageExtension::TextureRequest r) { return Load(r.url); });
    }
    ~LatePictures() {
        RemoteImageExtension::SetTextureLoader({});
        RemoteImageExtension::ClearCache();
    }
    Engine::Task<std::shared_ptr<Engine::Texture>> Load(std::string url) {
        auto gate = released[url] = std::make_shared<bool>(false);
        while (!*gate) co_await Engine::NextFrame();
        const std::uint8_t white[4] = {255, 255, 255, 255};
        co_return Engine::Texture::FromPixels(1, 1, white);
    }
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

TEST(ScrollRectNested, HandsADragAcrossItsAxisToTheEnclosingView) {
    const struct {
        glm::vec2 delta;
        bool horizontal, vertical, toParent;
    } cases[] = {
        {{12, 4}, false, true, true},  {{8, 4}, false, true, false}, {{8, 4}, true, false, true},
        {{10, 4}, true, false, false}, {{0, 3}, true, false, true},  {{5, 5}, true, true, false},
    };
    for (const auto& t : cases)
        EXPECT_EQ(t.toParent, ScrollRectNested::RoutesToParent(t.delta, t.horizontal, t.vertical, 5))
            << t.delta.x << "," << t.delta.y;
}

}  // namespace
}  // namespace Cadenzo

#include "engine/scene/transform.h"
#include "game/navigation/shop_minimal_popup_args.h"
#include "screens/screen_fixture.h"
#include "screens/shop/ui_shop.h"

#include <gtest/gtest.h>

namespace Cadenzo {
namespace {

using ShopPopup = Testing::ScreenFixture;

// With nothing on sale the small shop shows its title and the note that says where coins come from: its card holds
// them with no empty space below, as a card sized for a full list would have.
TEST_F(ShopPopup, WithNoPacksTheCardIsAsTallAsItsTitleAndNote) {
    Start({{"UIShopMinimalPopup", &BuildUIShopMinimalPopup}});
    router->PushView("UIShopMinimalPopup", {UIShopMinimalPopup::MinimalPopupArgs{true, nullptr}});
    Seconds(1);
    auto& popup = ViewOf<UIShopMinimalPopup::UIShopMinimalPopup>("UIShopMinimalPopup");
    ASSERT_TRUE(popup.card && popup.coinShopScroller);
    EXPECT_TRUE(popup.coinShopScroller->Items().empty());
    Engine::GameObject* note = popup.card->Find("PackList/Empty");
    ASSERT_TRUE(note && note->ActiveInHierarchy());

    Engine::Canvas& canvas = *popup.ViewCanvas();
    canvas.UpdateLayout();
    // Bottom and top of an object on the screen, in pixels.
    const auto span = [&](Engine::GameObject& o) {
        const glm::vec4 rect = o.GetTransform().Rect()->rect;
        const glm::mat4 toPixels = canvas.ObjectToPixels(o.GetTransform());
        return std::pair((toPixels * glm::vec4(rect.x, rect.y, 0, 1)).y,
                         (toPixels * glm::vec4(rect.x, rect.y + rect.w, 0, 1)).y);
    };
    const auto [cardBottom, cardTop] = span(*popup.card);
    const auto [noteBottom, noteTop] = span(*note);
    EXPECT_LT(noteTop, cardTop);
    EXPECT_GT(noteBottom, cardBottom);
    EXPECT_LE(noteBottom - cardBottom, 80) << "empty space under the note";
}

}  // namespace
}  // namespace Cadenzo

#include "engine/scene/transform.h"
#include "engine/ui/image.h"
#include "game/navigation/shop_minimal_popup_args.h"
#include "game/player/user_data_api.h"
#include "game/player/user_data_profile.h"
#include "game/progression/offer_data.h"
#include "screens/screen_fixture.h"
#include "screens/shop/ui_shop.h"

#include <gtest/gtest.h>

namespace Cadenzo {
namespace {

using ShopPopup = Testing::ScreenFixture;

// With nothing on sale the small shop shows its title and a note that says where that kind of item comes from: its
// card holds them with no empty space below, as a card sized for a full list would have.
TEST_F(ShopPopup, WithNoPacksTheCardIsAsTallAsItsTitleAndNote) {
    Start({{"UIShopMinimalPopup", &BuildUIShopMinimalPopup}});
    using Popup = UIShopMinimalPopup::UIShopMinimalPopup;
    for (const auto& [coins, text] :
         {std::pair{true, Popup::TEXT_NO_COIN_PACKS}, std::pair{false, Popup::TEXT_NO_SKIPIT_PACKS}}) {
        SCOPED_TRACE(coins ? "coins" : "skip-its");
        router->PushView("UIShopMinimalPopup", {UIShopMinimalPopup::MinimalPopupArgs{coins, nullptr}});
        Seconds(1);
        auto& popup = ViewOf<Popup>("UIShopMinimalPopup");
        ASSERT_TRUE(popup.card && popup.coinShopScroller);
        EXPECT_TRUE(popup.coinShopScroller->Items().empty());
        Engine::GameObject* note = popup.card->Find("PackList/Empty");
        ASSERT_TRUE(note && note->ActiveInHierarchy());
        EXPECT_EQ(note->GetComponent<Engine::Label>()->Text(), text);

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
        popup.Close();
        Seconds(1);
    }
}

// A skip-it pack at 120 coins shows that it cannot be paid while the player has 15, and turns back when coins
// arrive while it is on screen; a pack sold for money never looks short.
TEST_F(ShopPopup, APackPricedInCoinsShowsWhetherThePlayerCanPayAndFollowsTheCoins) {
    UserDataAPI::ResetForTests();
    Start({{"UIShopMinimalPopup", &BuildUIShopMinimalPopup}});
    router->PushView("UIShopMinimalPopup", {UIShopMinimalPopup::MinimalPopupArgs{false, nullptr}});
    Seconds(1);
    UICoinShopScroller& list = *ViewOf<UIShopMinimalPopup::UIShopMinimalPopup>("UIShopMinimalPopup").coinShopScroller;
    ASSERT_TRUE(list.container && list.itemTemplate);
    UserDataProfile& profile = UserDataProfile::Instance();
    profile.AddGold(15 - profile.Gold());

    OfferData skipits, money;
    skipits.PriceType = GameItemType::COIN;
    skipits.PriceAmount = 120;
    money.PriceType = GameItemType::IAP;
    money.ProductPrice = 0.99f;
    UIShopItemOffer& coinPack = list.itemTemplate(*list.container);
    UIShopItemOffer& moneyPack = list.itemTemplate(*list.container);
    coinPack.SetOffer(skipits);
    moneyPack.SetOffer(money);
    Frames(1);
    const Engine::Color affordableButton = moneyPack.buyButton->GetColor();
    const Engine::Color affordablePrice = moneyPack.priceText->GetColor();
    const auto looksPayable = [&](const UIShopItemOffer& pack) {
        return pack.buyButton->GetColor() == affordableButton && pack.priceText->GetColor() == affordablePrice;
    };
    EXPECT_TRUE(moneyPack.CanPay());
    EXPECT_FALSE(coinPack.CanPay());
    EXPECT_FALSE(looksPayable(coinPack)) << "15 coins against a price of 120";

    profile.AddGold(105);
    EXPECT_TRUE(coinPack.CanPay());
    EXPECT_TRUE(looksPayable(coinPack)) << "exactly the price";
    profile.AddGold(-1);
    EXPECT_FALSE(looksPayable(coinPack));
    EXPECT_TRUE(looksPayable(moneyPack));

    Engine::Destroy(&coinPack.GetGameObject());
    Engine::Destroy(&moneyPack.GetGameObject());
    Frames(1);
    profile.AddGold(1);  // the destroyed packs no longer listen
    UserDataAPI::ResetForTests();
}

}  // namespace
}  // namespace Cadenzo

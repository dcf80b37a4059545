#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "game/player/user_data_api.h"
#include "game/player/user_data_profile.h"
#include "screens/screen_fixture.h"
#include "screens/shop/ui_shop.h"

#include <gtest/gtest.h>

#include <vector>

namespace Cadenzo {
namespace {

using ShopTab = Testing::ScreenFixture;

// After the free claim and the video claim of the day, the claim stays in view but cannot be tapped, and the
// count-down stands beside it rather than over it; a new day's index makes it tappable again.
TEST_F(ShopTab, TheDailyClaimIsDisabledBesideItsCountDownOnceTodaysClaimsAreUsed) {
    UserDataAPI::ResetForTests();
    Start({{"UIShop", &BuildUIShop}});
    router->PushView("UIShop");
    Seconds(1);
    std::vector<UIShopDailyItem*> items;
    AdapterOf("UIShop").View()->GetGameObject().GetComponentsInChildren(items, true);
    ASSERT_EQ(items.size(), 1u);
    UIShopDailyItem& item = *items[0];
    ASSERT_TRUE(item.claimButton && item.timerObject);
    std::vector<Engine::Button*> buttons;
    item.claimButton->GetComponentsInChildren(buttons, true);
    ASSERT_EQ(buttons.size(), 2u);

    UserDataProfile& profile = UserDataProfile::Instance();
    profile.IncrementDailyRewardIndex();
    profile.IncrementDailyRewardIndex();
    item.UpdateDailyReward();
    EXPECT_TRUE(item.claimButton->ActiveInHierarchy());
    EXPECT_TRUE(item.timerObject->ActiveInHierarchy());
    for (const Engine::Button* button : buttons) EXPECT_FALSE(button->interactable);

    // The count-down and the pills hang from the card's right edge (the pills' holder fills the card): the
    // count-down's right edge stays left of each pill's left edge.
    const auto span = [](Engine::GameObject& o) {
        const Engine::RectData& r = Engine::RectOf(o);
        const float left = r.anchoredPosition.x - r.pivot.x * r.sizeDelta.x;
        return std::pair(left, left + r.sizeDelta.x);
    };
    for (Engine::Button* button : buttons)
        EXPECT_LE(span(*item.timerObject).second, span(button->GetGameObject()).first)
            << "the count-down covers " << button->GetGameObject().Name();

    profile.GetDailyRewardData().dailyRewardIndex = 0;
    item.UpdateDailyReward();
    EXPECT_FALSE(item.timerObject->ActiveInHierarchy());
    for (const Engine::Button* button : buttons) EXPECT_TRUE(button->interactable);
}

}  // namespace
}  // namespace Cadenzo

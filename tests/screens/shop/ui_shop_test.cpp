#include "screens/shop/ui_shop.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "game/player/feature_level.h"
#include "game/player/user_data_api.h"
#include "game/player/user_data_profile.h"
#include "screens/screen_fixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

namespace Cadenzo {
namespace {

using ShopRows = Testing::ScreenFixture;

// The rows under the title (the daily card, the skip-it hint, the packs) close up over the ones the player's
// features hide: the first row shown starts where the daily card does, each next row starts just under the one
// above it, and the packs always reach down to the same place over the bottom bar.
TEST_F(ShopRows, HiddenRowsLeaveNoEmptyBand) {
    struct Case {
        const char* name;
        FeatureLevel features;
        bool daily, tips;
    };
    const Case cases[] = {
        {"both features", FeatureLevel::Coin | FeatureLevel::Skipit, true, true},
        {"coins only", FeatureLevel::Coin, true, false},
        {"skip-its only", FeatureLevel::Skipit, false, true},
        {"neither", FeatureLevel::None, false, false},
    };
    // The shop is made again on every show, so that the daily card asks the profile again.
    Start({{"UIShop", &BuildUIShop}}, {"UIShop"});
    std::optional<float> firstRowTop, packsBottom;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UserDataAPI::ResetForTests();
        if (c.features != FeatureLevel::None) UserDataProfile::Instance().AddFeature(c.features);
        router->PushView("UIShop");
        Seconds(1);
        auto& shop = ViewOf<UIShop>("UIShop");
        ASSERT_TRUE(shop.dailyItem && shop.skipitTips && shop.coinShopScroller);
        EXPECT_EQ(shop.dailyItem->ActiveSelf(), c.daily);
        EXPECT_EQ(shop.skipitTips->ActiveSelf(), c.tips);

        Engine::Canvas& canvas = *shop.ViewCanvas();
        canvas.UpdateLayout();
        // Top and bottom of an object, in pixels down from the top of the screen.
        const auto span = [&](Engine::GameObject& o) {
            const glm::vec4 rect = o.GetTransform().Rect()->rect;
            const glm::mat4 toPixels = canvas.ObjectToPixels(o.GetTransform());
            const float height = Engine::Canvas::RenderSize().y;
            return std::pair(height - (toPixels * glm::vec4(rect.x, rect.y + rect.w, 0, 1)).y,
                             height - (toPixels * glm::vec4(rect.x, rect.y, 0, 1)).y);
        };
        std::vector<std::pair<float, float>> rows;
        if (c.daily) rows.push_back(span(*shop.dailyItem));
        if (c.tips) rows.push_back(span(*shop.skipitTips));
        rows.push_back(span(shop.coinShopScroller->GetGameObject()));

        if (!firstRowTop) firstRowTop = rows.front().first, packsBottom = rows.back().second;
        EXPECT_NEAR(rows.front().first, *firstRowTop, 1) << "the first row does not start under the title";
        EXPECT_NEAR(rows.back().second, *packsBottom, 1) << "the packs' bottom moved";
        for (std::size_t i = 1; i < rows.size(); ++i) {
            const float gap = rows[i].first - rows[i - 1].second;
            EXPECT_GE(gap, 0) << "row " << i << " overlaps the one above it";
            EXPECT_LE(gap, 40) << "an empty band above row " << i;
        }
        router->HideViewByName("UIShop");
        Seconds(1);
    }
    UserDataAPI::ResetForTests();
}

}  // namespace
}  // namespace Cadenzo

/*
 * Follows the shop tab from locked to open as its conditions are met one by one. The source
 * watches the profile, and the tab flow initialized with it answers whether the shop is locked. A
 * feature without a loaded offer table leaves the shop closed.
 */
#include "game/progression/shop_unlock_source.h"

#include "game/catalogue/table_fixture.h"
#include "game/player/user_data_profile.h"
#include "game/progression/offer_manager.h"

#include <gtest/gtest.h>

namespace Cadenzo {
namespace {

TEST(ShopUnlockSourceTest, TheShopOpensWithAFeatureAndPacksOnly) {
    Testing::OfflineTables tables;
    Testing::Frames frames;
    UserDataProfile profile;
    ContextUIFlow tabs;
    {
        ShopUnlockSource source(profile);
        tabs.Initialize(source);
        EXPECT_TRUE(tabs.IsMenuItemTypeLocked(BottomMenuItemType::Shop));
        profile.AddFeature(FeatureLevel::Coin);
        EXPECT_TRUE(tabs.IsMenuItemTypeLocked(BottomMenuItemType::Shop)) << "no offer table";

        // The address and the table must both be in place before the offer service runs, because
        // that run loads the packs.
        FirebaseConfig::Instance()->Data().OfferConfigUrl = "/cadenzo/Configs/CZ_ShopOffer.tsv";
        tables.Ship("CZ_ShopOffer.tsv",
                    "Offer Id\tPrice Type\tPrice Amount\tReward Type\tReward Amount\n"
                    "p1\tCOIN\t10\tSKIPIT\t1\n");
        auto& offers = frames.StartScene().CreateObject("Offers").AddComponent<OfferManager>();
        ASSERT_EQ(GameKit::ServiceState::DONE, frames.RunService(offers));
        // Another profile change after the packs have loaded; the shop must be open from here on.
        profile.AddFeature(FeatureLevel::Skipit);
        EXPECT_FALSE(tabs.IsMenuItemTypeLocked(BottomMenuItemType::Shop));
    }
    // A source that is gone no longer hears the profile.
    profile.AddFeature(FeatureLevel::DualMode);
}

}  // namespace
}  // namespace Cadenzo

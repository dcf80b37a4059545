#include "game/progression/user_data_profile_access.h"

#include "game/catalogue/table_fixture.h"
#include "game/player/user_data_profile.h"
#include "game/progression/game_data.h"
#include "game/progression/offer_data.h"
#include "kit/tables/tiny_reader.h"

#include <gtest/gtest.h>

namespace Cadenzo {
namespace {

TEST(UserDataProfileAccessTest, TheRulesChangeTheRealProfile) {
    Testing::OfflineTables tables;
    Testing::Frames frames;
    UserDataProfile profile;
    PlayerProfileAccess::Set(std::make_shared<UserDataProfileAccess>(profile));
    profile.AddGold(50);

    const auto songs = *GameKit::TinyReader::Load<SongConfig>("songId\tunlockType\tunlockValue\n7\tgold\t30\n", '\t');
    EXPECT_TRUE(frames.Await(GameData::TryToUnlockSong(songs[0], GameMode::Single, "home")).isSuccess);
    EXPECT_EQ(20, profile.Gold());
    EXPECT_TRUE(profile.IsSongBought("7", GameMode::Single));
    EXPECT_FALSE(profile.IsSongBought("7", GameMode::Duet));

    OfferData pack;
    pack.PriceType = GameItemType::COIN;
    pack.PriceAmount = 20;
    pack.Rewards = {RewardData{GameItemType::SKIPIT, 2, {}, false}, RewardData{GameItemType::SKIN, 1, {}, false}};
    EXPECT_TRUE(frames.Await(pack.TryProcessOfferAsync()));
    EXPECT_EQ(0, profile.Gold());
    EXPECT_EQ(2, profile.Skipit());
    EXPECT_TRUE(profile.GetSkinUserProgressData("") == nullptr) << "a skin reward without an id grants nothing";
    PlayerProfileAccess::Set(nullptr);
}

}  // namespace
}  // namespace Cadenzo

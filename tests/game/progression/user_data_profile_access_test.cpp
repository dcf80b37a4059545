/*
 * Runs the purchase rules against the real profile in place of a fake one, through the access
 * object installed for the length of each test. The first test checks the balances and ownership
 * in memory. The second looks at the saved file after a purchase whose second write is made to
 * fail, which shows whether payment and goods went out together. In both, the access is cleared
 * before the local profile goes out of scope.
 */
#include "game/progression/user_data_profile_access.h"

#include "engine/platform/file_system.h"
#include "engine/platform/test_folder.h"
#include "game/catalogue/skin_data.h"
#include "game/catalogue/table_fixture.h"
#include "game/player/user_data_profile.h"
#include "game/progression/game_data.h"
#include "game/progression/level_data.h"
#include "game/progression/level_reward_manager.h"
#include "game/progression/offer_data.h"
#include "kit/saves/cache_utils.h"
#include "kit/tables/tiny_reader.h"

#include <gtest/gtest.h>

#include <functional>

namespace Cadenzo {
namespace {

TEST(UserDataProfileAccessTest, TheRulesChangeTheRealProfile) {
    Testing::OfflineTables tables;
    Testing::Frames frames;
    UserDataProfile profile;
    // The access object works on this local profile, so the global pointer must be reset before
    // the test returns.
    PlayerProfileAccess::Set(std::make_shared<UserDataProfileAccess>(profile));
    profile.AddGold(50);

    const auto songs = *GameKit::TinyReader::Load<SongConfig>("songId\tunlockType\tunlockValue\n7\tgold\t30\n", '\t');
    EXPECT_TRUE(frames.Await(GameData::TryToUnlockSong(songs[0], GameMode::Single, "home")).isSuccess);
    // 50 coins less the price of 30. The song is then owned in single mode alone; duet remains a
    // separate purchase.
    EXPECT_EQ(20, profile.Gold());
    EXPECT_TRUE(profile.IsSongBought("7", GameMode::Single));
    EXPECT_FALSE(profile.IsSongBought("7", GameMode::Duet));

    OfferData pack;
    pack.PriceType = GameItemType::COIN;
    // Equal to the coins left, so the pack takes the balance to exactly 0.
    pack.PriceAmount = 20;
    pack.Rewards = {RewardData{GameItemType::SKIPIT, 2, {}, false}, RewardData{GameItemType::SKIN, 1, {}, false}};
    EXPECT_TRUE(frames.Await(pack.TryProcessOfferAsync()));
    EXPECT_EQ(0, profile.Gold());
    EXPECT_EQ(2, profile.Skipit());
    EXPECT_TRUE(profile.GetSkinUserProgressData("") == nullptr) << "a skin reward without an id grants nothing";
    PlayerProfileAccess::Set(nullptr);
}

// A purchase pays and delivers in one write of the profile: a kill just after its first write leaves the coins and
// the goods together on disk. Each case runs with the write after the first one failing, as a kill there would
// leave it; a level reward's feature, coins and skin are one write too.
TEST(UserDataProfileAccessTest, APurchaseIsWholeOnDiskAfterItsFirstWrite) {
    struct Case {
        const char* name;
        std::function<void(Testing::Frames&)> buy;
        std::vector<std::string> saved;  ///< pieces of the file's text, which is compact, keys in their order
    };
    const std::string skin = R"({"skinId":"skin_c","isUnlocked":true)";
    // Each case starts with 1000 coins: the skin costs 300 and leaves 700, the pack 120 and leaves
    // 880, the song 30 and leaves 970, and the level reward adds 50 for 1050. The goods are looked
    // for in the same file as the new balance.
    const Case cases[] = {
        {"a skin for coins",
         [](Testing::Frames&) { SkinData::Instance().BuySkin("skin_c", [](bool ok) { EXPECT_TRUE(ok); }); },
         {R"("gold":700,)", skin}},
        {"a coin pack of skip-its",
         [](Testing::Frames& frames) {
             OfferData pack;
             pack.PriceType = GameItemType::COIN;
             pack.PriceAmount = 120;
             pack.Rewards = {RewardData{GameItemType::SKIPIT, 3, {}, false}};
             EXPECT_TRUE(frames.Await(pack.TryProcessOfferAsync()));
         },
         {R"("gold":880,"skipit":3,)"}},
        {"a song for coins",
         [](Testing::Frames& frames) {
             const auto songs =
                 *GameKit::TinyReader::Load<SongConfig>("songId\tunlockType\tunlockValue\n7\tgold\t30\n", '\t');
             EXPECT_TRUE(frames.Await(GameData::TryToUnlockSong(songs[0], GameMode::Single, "home")).isSuccess);
         },
         {R"("gold":970,)", R"({"songId":"7","songStatsNormalMode":{"isBought":true,)"}},
        {"a level reward",
         [](Testing::Frames&) { EXPECT_TRUE(LevelData::Instance().ClaimLevelReward(1, true)); },
         {R"("gold":1050,"skipit":0,"featureLevel":8,)", skin}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Testing::OfflineTables tables;
        Testing::Frames frames;
        // Shipped before the level service runs, since that run loads it. Reward types and values
        // pair up by position: COIN with 50, SKIN with skin_c.
        tables.Ship("LevelRewardConfig.tsv",
                    "Level ID\tStar\tFeature\tReward Type\tReward Value\n0\t0\tEmpty\t\t\n"
                    "1\t2\tCoin\tCOIN;SKIN\t50;skin_c\n");
        auto& levels = frames.StartScene().CreateObject("Levels").AddComponent<LevelRewardManager>();
        ASSERT_EQ(GameKit::ServiceState::DONE, frames.RunService(levels));
        // One skin for sale at 300 coins, which both the skin purchase and the level reward refer
        // to.
        Engine::StableList<PlayerSkinConfig> skins;
        PlayerSkinConfig& row = skins.emplace_back();
        row.itemID = "skin_c";
        row.skinType = SkinType::COMMERCIAL;
        row.unlockType = UnlockType::COIN;
        row.unlockValue = 300;
        SkinData::Instance().Initialize(std::move(skins));
        UserDataProfile profile;
        PlayerProfileAccess::Set(std::make_shared<UserDataProfileAccess>(profile));
        profile.AddGold(1000);

        // Zero arms no failure. The operations counted after the plain save below are taken as the
        // cost of one write of the profile.
        Engine::FileSystem::FailNthOperation(0);
        profile.Save();
        const int oneWrite = Engine::FileSystem::OperationCount();
        // If one write takes 3 operations, the 4th fails: the purchase's first write completes and
        // a second one breaks at its first step.
        Engine::FileSystem::FailNthOperation(oneWrite + 1);
        c.buy(frames);
        // Disarmed again so that the failure cannot hit the read below or the setup of the next
        // case.
        Engine::FileSystem::FailNthOperation(0);

        // The file is read as text, not through the profile, whose memory would show the whole
        // purchase even if a later write had been lost.
        const std::string saved =
            Engine::Testing::TestFolder::Read(GameKit::CacheUtils::DataPath() / UserDataProfile::FILE_NAME);
        for (const std::string& piece : c.saved)
            EXPECT_NE(std::string::npos, saved.find(piece)) << piece << "\n" << saved;
        PlayerProfileAccess::Set(nullptr);
        // The skin list is shared by the process, so each case drops it before the next one
        // installs its own.
        SkinData::DestroyInstance();
    }
}

}  // namespace
}  // namespace Cadenzo

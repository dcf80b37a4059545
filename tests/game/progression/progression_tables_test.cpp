/*
 * Checks the level, trial song and offer tables, first as parsed rows and then through the code
 * that uses them. Text goes through a keyed table into each manager's ParseRows, which drops or
 * repairs bad cells; the live fixtures ship the same kind of text, start the manager as a service,
 * and then ask LevelData or GameData, which read its rows. Results are observed in the installed
 * fake profile, whose balances, counters and events the tests also use as input. A table must
 * therefore be shipped and its service finished before any query.
 */
#include "game/catalogue/fake_player_profile.h"
#include "game/catalogue/skin_data.h"
#include "game/catalogue/song_data_config_asset.h"
#include "game/catalogue/table_fixture.h"
#include "game/progression/game_data.h"
#include "game/progression/level_data.h"
#include "game/progression/level_reward_manager.h"
#include "game/progression/offer_manager.h"
#include "game/progression/trial_song_manager.h"

#include <gtest/gtest.h>

namespace Cadenzo {
namespace {

using GameKit::HeaderKeyStyle;
using GameKit::KeyedTable;
using Testing::InstalledProfile;
using Testing::TableLog;

// With this header style, Reward_Type and Reward Type name the same column; the level tests use
// both spellings.
KeyedTable Letters(std::string_view text) { return KeyedTable::Parse(text, HeaderKeyStyle::LettersAndDigits); }
// Header case does not matter in this style either: the offer tests write both Offer Id and offer
// id.
KeyedTable NoBlanks(std::string_view text) { return KeyedTable::Parse(text, HeaderKeyStyle::NoBlanks); }

// A row without a whole number as level is dropped and the rest are sorted by level. Feature and
// reward names match in any case, and lists may be split by a bar, a comma or a semicolon. Types
// and values pair by position up to the shorter list.
TEST(LevelTableTest, RowsSortByLevelAndRewardsPairUpToTheShorterList) {
    // The log has to exist before parsing starts, because the warnings checked at the end are
    // raised by ParseRows.
    TableLog log;
    const auto levels =
        LevelRewardManager::ParseRows(Letters("Level ID\tStar\tFeature\tReward_Type\tReward Value\n"
                                              "2\t20\tskipit\tcoin|skipit\t50,2\n"
                                              "x\t1\n"
                                              "0\t0\t\t\t\n"
                                              "1\t10x\tduALmode\tCOIN;SKIN\t50;skin_comet\n"
                                              "3\t30\tWings\tCOIN;GEM;COIN;SKIPIT\t0;5;abc;4;9\n"));
    ASSERT_EQ(4u, levels.size());
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3}),
              (std::vector<int>{levels[0].LevelId, levels[1].LevelId, levels[2].LevelId, levels[3].LevelId}));
    EXPECT_EQ(FeatureLevel::Empty, levels[0].FeatureReward);
    EXPECT_TRUE(levels[0].ItemRewards.empty());
    EXPECT_EQ(0, levels[1].StarUnlock) << "a star count that is not a whole number reads as 0";
    EXPECT_EQ(FeatureLevel::DualMode, levels[1].FeatureReward);
    ASSERT_EQ(2u, levels[1].ItemRewards.size());
    EXPECT_EQ(50, levels[1].ItemRewards[0].Amount);
    // For a skin the value cell is an id and not an amount, so it ends up in RewardId.
    EXPECT_EQ(GameItemType::SKIN, levels[1].ItemRewards[1].ItemType);
    EXPECT_EQ("skin_comet", levels[1].ItemRewards[1].RewardId);
    ASSERT_EQ(2u, levels[2].ItemRewards.size());
    EXPECT_EQ(GameItemType::SKIPIT, levels[2].ItemRewards[1].ItemType);
    EXPECT_EQ(2, levels[2].ItemRewards[1].Amount);
    // Amount 0, an unknown type and an amount that is not a number are each skipped with a warning.
    ASSERT_EQ(1u, levels[3].ItemRewards.size());
    // Four types meet five values: COIN 0, GEM 5 and COIN abc are skipped, SKIPIT 4 stays, and the
    // 9 has no partner. Skipping one pair does not shift the pairs after it.
    EXPECT_EQ(4, levels[3].ItemRewards[0].Amount);
    EXPECT_EQ(FeatureLevel::Empty, levels[3].FeatureReward);
    EXPECT_TRUE(log.Has("LevelRewardManager: Unknown feature Wings"));
    EXPECT_TRUE(
        log.Has("LevelRewardManager: Reward type/value count mismatch (4/5): COIN;GEM;COIN;SKIPIT / 0;5;abc;4;9"));
    EXPECT_TRUE(log.Has("LevelRewardManager: Invalid COIN reward amount 0"));
    EXPECT_TRUE(log.Has("LevelRewardManager: Unknown reward type GEM"));
    EXPECT_TRUE(log.Has("LevelRewardManager: Invalid COIN reward amount abc"));
}

/// A level table installed through a live level service.
struct Levels : ::testing::Test {
    Testing::OfflineTables tables;
    Testing::Frames frames;
    InstalledProfile profile;
    LevelRewardManager* manager = nullptr;

    // The text becomes the shipped table and a new service loads it. LevelData is a singleton and
    // answers from the manager installed here, so each test calls this first.
    void Install(const std::string& text) {
        tables.Ship("LevelRewardConfig.tsv", text);
        manager = &frames.StartScene().CreateObject("Levels").AddComponent<LevelRewardManager>();
        ASSERT_EQ(GameKit::ServiceState::DONE, frames.RunService(*manager));
    }
};

TEST_F(Levels, StarsReachLevelsAndGainsQueueEveryLevelPassed) {
    Install("Level ID\tStar\n0\t0\n1\t10\n2\t20\n3\t30\n");
    LevelData& levels = LevelData::Instance();
    struct Case {
        int stars, level;
    };
    // A level is reached at exactly its star count: 9 is still level 0 and 10 is level 1. Beyond
    // the last row the level stays at 3, and a negative count gives 0.
    for (const Case c : {Case{0, 0}, Case{9, 0}, Case{10, 1}, Case{29, 2}, Case{35, 3}, Case{-5, 0}})
        EXPECT_EQ(c.level, levels.StarToLevel(c.stars)) << c.stars;
    EXPECT_EQ(20, levels.LevelToStar(2));
    // A level the table does not have costs 0 stars, so the result alone cannot tell it from level
    // 0.
    EXPECT_EQ(0, levels.LevelToStar(9));
    EXPECT_TRUE(levels.HasLevelUpgrade());

    // The second call must not subscribe again, or each level would be queued twice.
    levels.Initialize();
    levels.Initialize();
    // Going from 9 to 25 stars passes levels 1 and 2, and both are queued, not just the last. The
    // fall from 25 to 5 queues nothing.
    profile->totalStarChanged.Invoke(9, 25);
    profile->totalStarChanged.Invoke(25, 5);
    EXPECT_EQ((std::vector<int>{1, 2}), profile->queuedLevels) << "once each, however often it was initialised";
}

// Claiming is not limited to one time: the second claim adds 50 coins again, taking the balance to
// 100. What changes is GrantedBefore, which tells the caller whether the skin or avatar was owned
// before this claim.
TEST_F(Levels, ClaimsGrantAgainEveryTimeAndTellWhatWasOwned) {
    Install(
        "Level ID\tStar\tFeature\tReward Type\tReward Value\n"
        "0\t0\tEmpty\t\t\n"
        "1\t2\tCoin\tCOIN;SKIN;AVATAR\t50;skin_x;av_y\n");
    TableLog log;
    Engine::StableList<PlayerSkinConfig> skins;
    PlayerSkinConfig& skin = skins.emplace_back();
    skin.itemID = "skin_x";
    skin.skinType = SkinType::COMMERCIAL;
    skin.unlockType = UnlockType::COIN;
    SkinData::Instance().Initialize(std::move(skins));
    LevelData& levels = LevelData::Instance();
    const auto first = levels.ClaimLevelReward(1, true);
    // The result is optional and is read through a pointer below, so an empty one must end the
    // test here.
    ASSERT_TRUE(first);
    EXPECT_EQ(50, profile->gold);
    EXPECT_EQ(FeatureLevel::Coin, profile->features);
    ASSERT_EQ(3u, first->ItemRewards.size());
    EXPECT_FALSE(first->ItemRewards[1].GrantedBefore);
    EXPECT_FALSE(first->ItemRewards[2].GrantedBefore);
    EXPECT_TRUE(profile->skins.contains("skin_x"));
    EXPECT_TRUE(profile->avatars.contains("av_y"));

    const auto second = levels.ClaimLevelReward(1, true);
    EXPECT_EQ(100, profile->gold);
    EXPECT_TRUE(second->ItemRewards[1].GrantedBefore);
    EXPECT_TRUE(second->ItemRewards[2].GrantedBefore);
    // The table's own rows never change.
    EXPECT_FALSE(manager->LevelRewards()[1].ItemRewards[1].GrantedBefore);

    // The table holds levels 0 and 1, so level 2 is refused with an empty result and a log entry.
    EXPECT_FALSE(levels.ClaimLevelReward(2, true));
    EXPECT_TRUE(log.Has("LevelData: ClaimLevelReward out of range"));
}

// The range is judged by the number of rows and the row is then found by its id. With ids 1 to 3,
// a claim for 3 already counts as out of range, while 0 lies in range but matches no row. Both
// give an empty result, with different messages.
TEST_F(Levels, LevelIdsFromOneMakeTheStartUpClaimOfLevelZeroFail) {
    Install("Level ID\tStar\n1\t0\n2\t5\n3\t9\n");
    TableLog log;
    EXPECT_FALSE(LevelData::Instance().ClaimLevelReward(3, true));
    EXPECT_TRUE(log.Has("out of range"));
    EXPECT_FALSE(LevelData::Instance().ClaimLevelReward(0, true));
    EXPECT_TRUE(log.Has("LevelData: ClaimLevelReward level config not found"));
}

// A row needs a number in Song Start. Ids are numbers given to the rows that are kept: the row
// starting with later is dropped and the one after it becomes 2. Tiers and trial songs pair up to
// the shorter list, so 300 is left over.
TEST(TrialTableTest, ParsesListsDifficultiesAndRowNumbers) {
    TableLog log;
    const auto rows =
        TrialSongManager::ParseRows(Letters("Song Start\tSong Play Id\tSong Difficulty\tScore Tier\tTrial Song\n"
                                            "2\t\thard\t100;200;300\t11;12\n"
                                            "later\t5\n"
                                            "3\t7, x|-2;9\tDragon\t100\t13\n"));
    ASSERT_EQ(2u, rows.size());
    EXPECT_EQ("1", rows[0].Id);
    EXPECT_EQ("2", rows[1].Id);
    EXPECT_EQ(TrialSongDifficulty::Hard, rows[0].SongDifficulty);
    ASSERT_EQ(2u, rows[0].RewardSongTrial.size());
    EXPECT_EQ(200, rows[0].RewardSongTrial[1].ScoreTier);
    // Of the four entries in the cell, x is not a number and -2 is not positive, so 7 and 9
    // remain.
    EXPECT_EQ((std::vector<int>{7, 9}), rows[1].SongPlayId);
    // An unknown difficulty falls back to Normal with a warning, and the row is kept.
    EXPECT_EQ(TrialSongDifficulty::Normal, rows[1].SongDifficulty);
    EXPECT_TRUE(log.Has("TrialSongManager: Unknown difficulty Dragon"));
}

/// A catalogue and a trial table, both live.
struct Trials : ::testing::Test {
    Testing::OfflineTables tables;
    Testing::Frames frames;
    InstalledProfile profile;
    TrialSongManager* manager = nullptr;
    std::optional<Testing::InstalledCatalogue> catalogue;

    void SetUp() override {
        // Song 2 is the one hard song, and x9 has an id that cannot be read as a number. The songs
        // offered as rewards, 11 to 13, need entries too, because an offer hands back their
        // SongConfig.
        catalogue.emplace(tables, frames,
                          "songId\tdifficulty\tmidiUrl\tmp3Url\n"
                          "1\tnormal\tc\ta\n2\thard\tc\ta\n11\tnormal\tc\ta\n12\tnormal\tc\ta\n13\tnormal\tc\ta\n"
                          "x9\tnormal\tc\ta\n");
        tables.Ship("TrialRewardConfig.tsv",
                    "Song Start\tSong Play Id\tSong Difficulty\tScore Tier\tTrial Song\n"
                    "3\t\tNormal\t100;200;300\t11;12;13\n"
                    "5\t2\tNormal\t100\t12\n"
                    "5\t\tHard\t100\t13\n");
        manager = &frames.StartScene().CreateObject("Trials").AddComponent<TrialSongManager>();
        ASSERT_EQ(GameKit::ServiceState::DONE, frames.RunService(*manager));
        ASSERT_EQ(3u, manager->TrialSongs().size());
    }

    /// The offered song id and tier, or "-" when nothing is offered.
    std::string Offer(int score, const std::string& played) {
        const SongConfig* reward = nullptr;
        int index = -1;
        // The played song must be in the catalogue, as the lookup result is dereferenced
        // unchecked. The reward and the index are read just when the call returns true.
        if (!GameData::Instance().TryShowTrialReward(score, *(*catalogue)->GetSongConfig(played), reward, index))
            return "-";
        return reward->songId + "@" + std::to_string(index);
    }
};

TEST_F(Trials, ScoreTiersPickTheLowestBracketThatHoldsTheScore) {
    // The row that starts at 3 applies when exactly three different songs have been started.
    profile->totalSongStartedUnique = 3;
    struct Case {
        int score;
        std::string offer;
    };
    // Each tier is an inclusive upper bound: 100 still gets the first song, 150 the second and 250
    // the third. A score of 400 is above the last tier and gets no offer.
    for (const Case& c : {Case{50, "11@0"}, Case{100, "11@0"}, Case{150, "12@1"}, Case{250, "13@2"}, Case{400, "-"}})
        EXPECT_EQ(c.offer, Offer(c.score, "1")) << c.score;
    EXPECT_EQ("-", Offer(50, "2")) << "a hard song does not match a normal row";
}

TEST_F(Trials, RowsMatchByIdFirstThenDifficultyAndCountsMustBeExact) {
    // At 5 starts two rows could serve song 2, one by its id and one by Hard. The id decides, so
    // song 12 is offered and not 13, even though the row with the id says Normal.
    profile->totalSongStartedUnique = 5;
    EXPECT_EQ("12@0", Offer(10, "2"));
    profile->totalSongStartedUnique = 4;
    // No row starts at 4, and the row for 3 does not carry over.
    EXPECT_EQ("-", Offer(10, "1"));
    profile->totalSongStartedUnique = 3;
    EXPECT_EQ("-", Offer(10, "x9")) << "an id that is not a number";
    // Any score, here one in duet, makes song 11 known. The offer is then dropped altogether; it
    // does not move on to song 12.
    profile->scores[{"11", GameMode::Duet}] = 10;
    EXPECT_EQ("-", Offer(10, "1")) << "known in duet only is known";
}

// A row without an id is dropped, while other bad cells get a fallback or lose their reward. An
// empty price type means a store purchase, shown with a dollar sign; the word lots reads as amount
// 1 and cheap as price 0.
TEST(OfferTableTest, PacksReadPricesInAnyCaseAndPairRewards) {
    const auto packs = OfferManager::ParseRows(
        NoBlanks("Offer Id\tOffer Icon\tPrice Type\tPrice Amount\tProduct Price\tReward Type\tReward Amount\n"
                 "coins\ti.png\tcoin\t200\t\tCOIN;SKIPIT\t100\n"
                 "\tnone\n"
                 "iap\t\t\t\t0.99\tDiamonds|skipit\t5;x\n"
                 "odd\t\tSKIN\tlots\tcheap\tCOIN\t-3\n"));
    ASSERT_EQ(3u, packs.size());
    EXPECT_EQ(GameItemType::COIN, packs[0].PriceType);
    EXPECT_EQ(200, packs[0].PriceAmount);
    EXPECT_EQ("200", packs[0].GetOfferProductAmountString());
    ASSERT_EQ(1u, packs[0].Rewards.size());
    EXPECT_EQ(100, packs[0].Rewards[0].Amount);
    EXPECT_EQ(GameItemType::IAP, packs[1].PriceType);
    EXPECT_EQ("$0.99", packs[1].GetOfferProductAmountString());
    // The second pair is lost because x is no amount. The first keeps its 5 although its type is
    // unknown.
    ASSERT_EQ(1u, packs[1].Rewards.size());
    EXPECT_EQ(GameItemType::COIN, packs[1].Rewards[0].ItemType) << "an unknown reward type is coins";
    EXPECT_EQ(1, packs[2].PriceAmount);
    EXPECT_EQ(0.0f, packs[2].ProductPrice);
    EXPECT_TRUE(packs[2].Rewards.empty());
}

// Rewards are given only after the price is paid. The balance runs through the steps: 250 - 200 =
// 50 coins after the first pack, then 50 + 40 = 90 after the purchase.
TEST(OfferTableTest, RedeemingPaysOrChangesNothing) {
    Testing::Frames frames;
    InstalledProfile profile;
    const auto packs =
        OfferManager::ParseRows(NoBlanks("offer id\tprice type\tprice amount\treward type\treward amount\n"
                                         "coins\tCOIN\t200\tSKIPIT\t3\n"
                                         "iap\t\t\tCOIN\t40\n"
                                         "skin\tSKIN\t1\tCOIN\t40\n"));
    profile->gold = 150;
    // The offer is a coroutine, so Await runs frames until it has finished and then returns its
    // result. With 150 coins against a price of 200, neither balance may move.
    EXPECT_FALSE(frames.Await(packs[0].TryProcessOfferAsync()));
    EXPECT_EQ(150, profile->gold);
    EXPECT_EQ(0, profile->skipit);
    profile->gold = 250;
    EXPECT_TRUE(frames.Await(packs[0].TryProcessOfferAsync()));
    EXPECT_EQ(50, profile->gold);
    EXPECT_EQ(3, profile->skipit);
    EXPECT_TRUE(frames.Await(packs[1].TryProcessOfferAsync()));
    EXPECT_TRUE(profile->paid);
    EXPECT_EQ(90, profile->gold);
    // A skin is not accepted as a price, so the offer fails and its 40 coins are not handed out.
    EXPECT_FALSE(frames.Await(packs[2].TryProcessOfferAsync()));
    EXPECT_EQ(90, profile->gold);
}

}  // namespace
}  // namespace Cadenzo

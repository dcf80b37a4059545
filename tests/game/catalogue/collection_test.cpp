/*
 * Checks how skins and avatars are ordered, owned, bought and turned into asset paths, using small
 * tables written in the tests. Skins parses tab-separated rows into the list that SkinData takes
 * over, and Ids reduces results to ids so that their order can be compared. Ownership and
 * purchases go through the installed fake profile, whose gold, records and video counts show what
 * a call changed. Rewarded videos are replaced by a function that stores the callback, so the test
 * decides when a video ends.
 */
#include "game/catalogue/avatar_data.h"
#include "game/catalogue/character_manager.h"
#include "game/catalogue/fake_player_profile.h"
#include "game/catalogue/resource_name.h"
#include "game/catalogue/skin_data.h"
#include "game/catalogue/table_fixture.h"
#include "kit/tables/tiny_reader.h"

#include <gtest/gtest.h>

namespace Cadenzo {
namespace {

Engine::StableList<PlayerSkinConfig> Skins(std::string_view rows) {
    // Cells follow this header's nine columns. An empty cell is kept by its tab, so "D1\t\tA" has
    // no name and A as its asset.
    const std::string text =
        "itemID\titemName\tskinAsset\tanchorOffset\tisSpine\tcanFlip\tskinType\tunlockType\tunlockValue\n" +
        std::string(rows);
    Engine::StableList<PlayerSkinConfig> list;
    const auto read = GameKit::TinyReader::Load<PlayerSkinConfig>(text, '\t');
    for (const auto& row : *read) list.push_back(row);
    return list;
}

std::vector<std::string> Ids(const std::vector<const PlayerSkinConfig*>& rows) {
    std::vector<std::string> ids;
    ids.reserve(rows.size());
    for (const auto* row : rows) ids.push_back(row->itemID);
    return ids;
}

TEST(CollectionTest, DefaultsComeFirstInReverseThenCommercialRowsAndOwnershipByType) {
    Testing::OfflineTables tables;
    Testing::InstalledProfile profile;
    SkinData skins;
    // D2 gives its type as the number 0, which is read as the default type just like the name on
    // D1.
    skins.Initialize(
        Skins("D1\t\tA\t\t\t\tNC_DEFAULT\tCOIN\t5\n"
              "C1\t\tA\t\t\t\tCOMMERCIAL\tCOIN\t5\n"
              "N1\t\tA\t\t\t\tNON_COMMERCIAL\tAD\t5\n"
              "D2\t\tA\t\t\t\t0\tFREE\t0\n"
              "C2\t\tA\t\t\t\tCOMMERCIAL\tFREE\t0\n"));
    // The defaults stand as D1, D2 in the table and come out reversed, while C1 and C2 keep their
    // order. N1 is left out because it is not commercial.
    EXPECT_EQ((std::vector<std::string>{"D2", "D1", "C1", "C2"}), Ids(skins.GetAllSkinsCommerical()));
    EXPECT_TRUE(skins.IsSkinUnlocked("D1"));
    // The profile holds no record for N1 and the row asks for videos, yet it is owned: its type
    // alone decides.
    EXPECT_TRUE(skins.IsSkinUnlocked("n1")) << "ids compare without case";
    EXPECT_TRUE(skins.IsSkinUnlocked("C2")) << "a free commercial skin";
    EXPECT_FALSE(skins.IsSkinUnlocked("C1"));
    EXPECT_FALSE(skins.IsSkinUnlocked("nope"));
    const auto owned = Ids(skins.GetAllSkinsUnlocked());
    // D1, D2, N1 and C2 are owned. C1 costs coins and has no record, so it is absent.
    ASSERT_EQ(4u, owned.size());
    EXPECT_EQ("N1", owned.front());
    EXPECT_EQ("D1", skins.GetSkinDefault()->itemID);
}

TEST(CollectionTest, OwnedItemsCostNothingCoinsBuyAndVideosCountTowardTheUnlock) {
    Testing::OfflineTables tables;
    Testing::Frames frames;
    Testing::InstalledProfile profile;
    std::vector<RewardedVideo::Handler> videos;
    // The callback is kept instead of being answered at once, which lets the test look at the
    // profile between asking for a video and finishing it.
    RewardedVideo::SetShow([&](const AdContext& context, RewardedVideo::Handler handler) {
        EXPECT_EQ("skin_unlock", context.Reward);
        EXPECT_EQ("collection", context.Location);
        EXPECT_EQ("AD3", context.Metadata);
        videos.push_back(std::move(handler));
    });
    SkinData skins;
    skins.Initialize(
        Skins("D\t\tA\t\t\t\tNC_DEFAULT\tCOIN\t500\n"
              "COIN\t\tA\t\t\t\tCOMMERCIAL\tCOIN\t100\n"
              "AD3\t\tA\t\t\t\tCOMMERCIAL\tAD\t3\n"));
    std::vector<bool> answers;
    auto answer = [&](bool ok) { answers.push_back(ok); };

    profile->gold = 40;
    skins.BuySkin("D", answer);
    EXPECT_EQ(40, profile->gold) << "a default item is everyone's and is never charged for";
    // 40 coins do not cover 100, so the answer is false and nothing is taken. With exactly 100 the
    // purchase succeeds and leaves 0.
    skins.BuySkin("COIN", answer);
    EXPECT_EQ(40, profile->gold);
    profile->gold = 100;
    skins.BuySkin("COIN", answer);
    EXPECT_EQ(0, profile->gold);
    EXPECT_TRUE(profile->skins.contains("COIN"));
    skins.BuySkin("missing", answer);
    // One answer per call, in call order: default item, too few coins, enough coins, unknown id.
    EXPECT_EQ((std::vector<bool>{true, false, true, false}), answers);

    answers.clear();
    // The row asks for three videos and each purchase shows one. Ownership is tested before the
    // callback runs, so on the last pass two videos are counted and the skin is still locked.
    // Every finished video answers true, including the two that do not unlock yet.
    for (int i = 0; i < 3; ++i) {
        skins.BuySkin("AD3", answer);
        ASSERT_EQ(std::size_t(i + 1), videos.size());
        EXPECT_FALSE(profile->skins.contains("AD3"));
        videos.back()({true, false});
    }
    EXPECT_TRUE(profile->skins.contains("AD3"));
    EXPECT_EQ(3, profile->skinVideos["AD3"]);
    skins.BuySkin("AD3", answer);
    EXPECT_EQ(3u, videos.size()) << "owned now: no further video";
    EXPECT_EQ((std::vector<bool>{true, true, true, true}), answers);
    // The replacement refers to this test's local variables, so it has to be removed before they
    // go out of scope.
    RewardedVideo::SetShow({});
}

TEST(CollectionTest, AnchorOffsetsAndResourceNamesFromTheTable) {
    struct Offset {
        std::string text;
        float x, y;
    };
    // Without a semicolon the whole offset is zero, even for a readable "12.5". An unreadable part
    // becomes 0 and leaves the other part alone, and a third part is ignored.
    for (const Offset& c : {Offset{"12.5;-3", 12.5f, -3}, Offset{"12.5", 0, 0}, Offset{"a;4", 0, 4},
                            Offset{"1;2;3", 1, 2}, Offset{"", 0, 0}}) {
        PlayerSkinConfig skin;
        skin.anchorOffset = c.text;
        EXPECT_EQ(c.x, skin.AnchorOffset().x) << c.text;
        EXPECT_EQ(c.y, skin.AnchorOffset().y) << c.text;
    }
    // A path may hold subfolders; a plain name (a skin's own folder, a file beside its preview) may not.
    struct Name {
        std::string_view name;
        std::optional<std::string> path;
        bool plain;
    };
    // The two checks differ on "sub/skin": it is a valid path inside the folder but not a plain
    // name. Parent steps, absolute paths, colons and empty segments fail both.
    const Name names[] = {{"Skin_Beat", "Players/Skin_Beat", true},
                          {"sub/skin", "Players/sub/skin", false},
                          {"../../etc/passwd", std::nullopt, false},
                          {"a/../../b", std::nullopt, false},
                          {"..", std::nullopt, false},
                          {".", std::nullopt, false},
                          {"/abs", std::nullopt, false},
                          {"C:\\x", std::nullopt, false},
                          {"a:b", std::nullopt, false},
                          {"a//b", std::nullopt, false},
                          {"", std::nullopt, false}};
    for (const Name& c : names) {
        EXPECT_EQ(c.path, ResourceInFolder("Players", c.name)) << c.name;
        EXPECT_EQ(c.plain, IsPlainResourceName(c.name)) << c.name;
    }
}

TEST(CollectionTest, FigureAndAvatarFallBackToTheDefault) {
    Testing::OfflineTables tables;
    Testing::InstalledProfile profile;
    SkinData skins;
    skins.Initialize(Skins("D\t\tSkin_D\t\t\t\tNC_DEFAULT\tFREE\t0\nX\t\t../up\t\t\t\tCOMMERCIAL\tFREE\t0\n"));
    // The flag permits the fallback to the default skin; without it an empty id gives nothing. X
    // below is a known row, so its refused asset name is not replaced by the default even with the
    // flag set.
    EXPECT_EQ(std::nullopt, skins.GetPlayerView("", false));
    EXPECT_EQ("Players/Skin_D", skins.GetPlayerView("", true));
    EXPECT_EQ("Players/Skin_D", skins.GetPlayerView("unknown", true));
    EXPECT_EQ(std::nullopt, skins.GetPlayerView("X", true)) << "a name that leaves its folder is refused";

    AvatarData avatars;
    Engine::StableList<CollectionConfig> rows;
    rows.push_back({"a0", "", "avatar_a0", false, SkinType::NC_DEFAULT, UnlockType::FREE, 0});
    // A known row without an asset name needs the fallback as much as an unknown id does.
    rows.push_back({"a1", "", "", false, SkinType::COMMERCIAL, UnlockType::COIN, 5});
    avatars.Initialize(std::move(rows));
    EXPECT_EQ("Avatars/avatar_a0", avatars.GetAvatarSprite("a1"));
    EXPECT_EQ("Avatars/avatar_a0", avatars.GetAvatarSprite("zz"));
    profile->avatarId = "a0";
    EXPECT_EQ("Avatars/avatar_a0", avatars.GetAvatarSpriteEquipped());
}

}  // namespace
}  // namespace Cadenzo

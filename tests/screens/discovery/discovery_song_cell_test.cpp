/*
 * Fills one song half of a discovery cell with different songs and checks its marks: the ad or
 * coin symbol, whether the ad button is being measured, and the difficulty tag. Each test builds a
 * cell, takes its top half and calls SetData on it repeatedly, as a recycled cell would be, so
 * leftovers of the previous song show up as failures. Songs come from a small installed catalogue,
 * and the skip-it count comes from the static player profile, which is reset around each test.
 */
#include "engine/platform/paths.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "game/analytics/analytic_btn_ad_show.h"
#include "game/catalogue/table_fixture.h"
#include "game/player/user_data_api.h"
#include "game/player/user_data_profile.h"
#include "game/progression/medal_asset_level.h"
#include "game/style/sprites.h"
#include "screens/discovery/discovery_cells.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace Cadenzo {
namespace {

struct DiscoverySongCell : ::testing::Test {
    Testing::OfflineTables tables;
    Testing::Frames frames;
    // Optional so that it is built in SetUp, after the profile has been reset, and not together
    // with the other members.
    std::optional<Testing::InstalledCatalogue> catalogue;
    Engine::Scene* scene = nullptr;
    void SetUp() override {
        UserDataAPI::ResetForTests();
        // Song 1 unlocks by an ad and song 2 for 100 gold, which gives one song for each of the
        // two marks.
        catalogue.emplace(tables, frames,
                          "songId\tsongName\tauthor\tmidiUrl\tmp3Url\tunlockType\tunlockValue\n"
                          "1\tPaper Lanterns\tKite Radio\tc\ta\tad\t0\n"
                          "2\tCopper Waltz\tMira Vale\tc\ta\tgold\t100\n");
        scene = &frames.StartScene();
    }
    void TearDown() override { UserDataAPI::ResetForTests(); }
};

TEST_F(DiscoverySongCell, TheVideoMarkIsMeasuredOnlyWhileNoSkipItItemCanPay) {
    Engine::GameObject& cell = BuildDiscoveryCell(scene->CreateObject("Row"), CategoryType::Latest_Song);
    auto& half = *cell.Find("Top")->GetComponent<D_Song1Item>();
    const SongConfig& adSong = *(*catalogue)->GetSongConfig("1");
    const SongConfig& coinSong = *(*catalogue)->GetSongConfig("2");
    UserDataProfile& profile = UserDataProfile::Instance();

    half.SetData(&adSong, CategoryType::Latest_Song);
    EXPECT_TRUE(half.gameObjectAd->ActiveSelf());
    EXPECT_FALSE(half.gameObjectCoin->ActiveSelf());
    EXPECT_TRUE(half.btnAdShow->IsTrackingEnabled());
    EXPECT_EQ(half.btnAdShow->adPosition, "discovery");

    half.SetData(&coinSong, CategoryType::Latest_Song);  // the reused cell stops measuring
    EXPECT_FALSE(half.gameObjectAd->ActiveSelf());
    EXPECT_TRUE(half.gameObjectCoin->ActiveSelf());
    EXPECT_FALSE(half.btnAdShow->IsTrackingEnabled());

    // The item does not hide the ad mark; what it ends is the tracking of the button.
    profile.AddSkipit(1);
    half.SetData(&adSong, CategoryType::Latest_Song);
    EXPECT_TRUE(half.gameObjectAd->ActiveSelf());
    EXPECT_FALSE(half.btnAdShow->IsTrackingEnabled()) << "a skip-it item pays: the video is not offered";
    // The frame lets the destruction finish while the scene and the tables still exist.
    Engine::Destroy(&cell);
    frames.Frame();
}

// Hard and extreme songs carry the discovery list's own tag picture of their difficulty; normal songs, the
// tutorial's difficulty and the recently played row show none.
TEST_F(DiscoverySongCell, OnlyHardAndExtremeCarryTheirDifficultysTagPicture) {
    // The cell's own picture table, over two pictures of this test's assets: first hard, then extreme.
    std::ifstream shipped(
        Engine::Paths::ExecutableDir() / ".." / "share" / "cadenzo" / "resources" / "Tags" / "disc_tag_hard.png",
        std::ios::binary);
    const std::string png{std::istreambuf_iterator<char>(shipped), std::istreambuf_iterator<char>()};
    // A file that cannot be opened would leave the string empty, and both test pictures would then
    // be written without content.
    ASSERT_FALSE(png.empty());
    for (const char* name : {"cell_test_hard", "cell_test_extreme"})
        tables.folder.Write(std::string("assets/resources/Tags/") + name + ".png", png);
    auto pictures = std::make_shared<MedalAssetLevel>();
    pictures->discoveryDifficultyTagSprites = {"Tags/cell_test_hard", "Tags/cell_test_extreme"};

    Engine::GameObject& cell = BuildDiscoveryCell(scene->CreateObject("Row"), CategoryType::Latest_Song);
    auto& half = *cell.Find("Top")->GetComponent<D_Song1Item>();
    ASSERT_TRUE(half.difficulty);
    // Takes the place of the table the cell was built with, so the expected pictures are the two
    // written above.
    half.medalAssetLevel = pictures;
    // A copy, because the loop changes its difficulty and the catalogue's own song must stay as it
    // is.
    SongConfig song = *(*catalogue)->GetSongConfig("1");
    const struct {
        SongDifficulty difficulty;
        CategoryType row;
        const char* picture;
    } cases[] = {
        {SongDifficulty::normal, CategoryType::Latest_Song, nullptr},
        {SongDifficulty::hard, CategoryType::Latest_Song, "Tags/cell_test_hard"},
        {SongDifficulty::extreme, CategoryType::Trending_Song, "Tags/cell_test_extreme"},
        {SongDifficulty::tutorial, CategoryType::Latest_Song, nullptr},
        {SongDifficulty::hard, CategoryType::Recently_Played, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.difficulty) << " in row " << int(c.row));
        song.difficulty = c.difficulty;
        // One cell serves all cases, so the order matters: tutorial follows extreme and proves
        // that an earlier tag is switched off. The last case repeats the hard difficulty of the
        // second, and the row alone makes the tag disappear.
        half.SetData(&song, c.row);
        ASSERT_EQ(half.difficulty->GetGameObject().ActiveSelf(), c.picture != nullptr);
        if (!c.picture) continue;
        const Style::UiSprite& expected = Style::Picture(c.picture);
        ASSERT_TRUE(expected.found);
        // Both files hold the same bytes, so the texture object is compared; the pixels could not
        // tell hard from extreme.
        EXPECT_EQ(half.difficulty->Sprite()->texture, expected.frame.texture);
    }
    Engine::Destroy(&cell);
    frames.Frame();
}

}  // namespace
}  // namespace Cadenzo

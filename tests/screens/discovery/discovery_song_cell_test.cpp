#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "game/analytics/analytic_btn_ad_show.h"
#include "game/catalogue/table_fixture.h"
#include "game/player/user_data_api.h"
#include "game/player/user_data_profile.h"
#include "screens/discovery/discovery_cells.h"

#include <gtest/gtest.h>

namespace Cadenzo {
namespace {

struct DiscoverySongCell : ::testing::Test {
    Testing::OfflineTables tables;
    Testing::Frames frames;
    std::optional<Testing::InstalledCatalogue> catalogue;
    Engine::Scene* scene = nullptr;
    void SetUp() override {
        UserDataAPI::ResetForTests();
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

    profile.AddSkipit(1);
    half.SetData(&adSong, CategoryType::Latest_Song);
    EXPECT_TRUE(half.gameObjectAd->ActiveSelf());
    EXPECT_FALSE(half.btnAdShow->IsTrackingEnabled()) << "a skip-it item pays: the video is not offered";
    Engine::Destroy(&cell);
    frames.Frame();
}

TEST_F(DiscoverySongCell, OnlyHardAndExtremeCarryADifficultyTag) {
    Engine::GameObject& cell = BuildDiscoveryCell(scene->CreateObject("Row"), CategoryType::Latest_Song);
    auto& half = *cell.Find("Top")->GetComponent<D_Song1Item>();
    ASSERT_TRUE(half.difficultyTag);
    SongConfig song = *(*catalogue)->GetSongConfig("1");
    const struct {
        SongDifficulty difficulty;
        CategoryType row;
        bool tag;
    } cases[] = {
        {SongDifficulty::normal, CategoryType::Latest_Song, false},
        {SongDifficulty::hard, CategoryType::Latest_Song, true},
        {SongDifficulty::extreme, CategoryType::Trending_Song, true},
        {SongDifficulty::tutorial, CategoryType::Latest_Song, false},
    };
    for (const auto& c : cases) {
        song.difficulty = c.difficulty;
        half.SetData(&song, c.row);
        EXPECT_EQ(half.difficultyTag->ActiveSelf(), c.tag) << int(c.difficulty) << " in row " << int(c.row);
    }
    Engine::Destroy(&cell);
    frames.Frame();
}

}  // namespace
}  // namespace Cadenzo

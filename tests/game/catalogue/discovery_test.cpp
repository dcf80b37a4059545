/*
 * Checks how the sectioned discovery text is parsed, how its items are resolved to songs, and how
 * the home filter rows are read. Parsing works on literal text, so those tests need no fixture.
 * The song test loads a three-row catalogue and installs it as the shared instance that the
 * lookups read, then resets that instance so later tests start without it.
 */
#include "game/catalogue/discovery_data.h"
#include "game/catalogue/discovery_manager.h"
#include "game/catalogue/fake_player_profile.h"
#include "game/catalogue/home_filter_manager.h"
#include "game/catalogue/song_data_config_asset.h"
#include "game/catalogue/table_fixture.h"

#include <gtest/gtest.h>

namespace Cadenzo {
namespace {

TEST(DiscoveryTableTest, SectionsHeadersAndRootLines) {
    DiscoveryManager manager;
    // The text mixes all three line endings, and each one ends a line. An unknown root word is
    // skipped, while a repeated Artist is kept twice. The unrecognised "//Something else" closes
    // the playlist section, which is why the Trending_Song line after it counts as a root line
    // again.
    manager.Parse(
        "Artist\r\n"
        "Latest_Song\t 12 ;; 15 , 20 \r"
        "Nonsense\t1\n"
        "category\tids\n"
        "Artist\n"
        "   \n"
        "// Artist Albums\n"
        "skipped\tbefore any header\n"
        "Album Id\tTitle\tIcon\tThumbnail\tSong Ids\n"
        "al1\tFirst\ticons/a.png\tHTTPS://x/t.png\t3;1;3\n"
        "\tno id\n"
        "//My Playlists\n"
        "name\ttitle\n"
        "p1\tChill\n"
        "//Something else\n"
        "Trending_Song\t7\n");
    EXPECT_EQ((std::vector<CategoryType>{CategoryType::Artist, CategoryType::Latest_Song, CategoryType::Artist,
                                         CategoryType::Trending_Song}),
              manager.CategoryTypesActive());
    // Ids are split at semicolons and commas alike, trimmed, and dropped when empty.
    EXPECT_EQ((std::vector<std::string>{"12", "15", "20"}), manager.LatestSongs());
    EXPECT_EQ(std::vector<std::string>{"7"}, manager.TrendingSongs());
    ASSERT_EQ(1u, manager.Albums().size()) << "album is tested before artist";
    const CategoryItem& album = manager.Albums()[0];
    EXPECT_EQ("al1", album.Id);
    // A relative path gets the storage folder in front. A full address is left as it is, and its
    // scheme is recognised in capitals too.
    EXPECT_EQ("/cadenzo/Transfers/DISCOVERY/icons/a.png", album.Icon);
    EXPECT_EQ("HTTPS://x/t.png", album.Thumbnail);
    EXPECT_EQ((std::vector<std::string>{"3", "1", "3"}), album.SongIds);
    // A header without an id-like name: the id is column 0. "name" is no header, so the line is an item line
    // before any header and is skipped... and so is p1.
    EXPECT_TRUE(manager.Playlists().empty());
}

TEST(DiscoveryTableTest, AHeaderWithoutAnIdNameUsesColumnZero) {
    DiscoveryManager manager;
    // "category" is accepted as a header word although it names no id, so p1 is taken from column
    // 0.
    manager.Parse("//Playlists\ncategory\ttitle\np1\tChill\n");
    ASSERT_EQ(1u, manager.Playlists().size());
    EXPECT_EQ("p1", manager.Playlists()[0].Id);
    EXPECT_EQ("Chill", manager.Playlists()[0].Title);
}

TEST(DiscoveryDataTest, ItemsBecomeSongsByIdsOrByName) {
    Testing::OfflineTables tables;
    Testing::Frames frames;
    Testing::InstalledProfile profile;
    tables.Ship("CZ_SongList.tsv",
                "songId\tauthor\tgenre\tmidiUrl\tmp3Url\n1\tKite Radio\tPop\tc\ta\n2\tkite radio\tRock\tc\ta\n"
                "3\tOther\tpop\tc\ta\n");
    auto catalogue = std::make_shared<SongDataConfigAsset>();
    catalogue->cloudURL = "/CZ_SongList.tsv";
    ASSERT_TRUE(frames.Await(catalogue->FetchItemByURL(false, "")));
    SongDataConfigAsset::ResetInstance();
    SongDataConfigAsset::SetInstance(catalogue);
    auto ids = [](const DiscoveryData::SongList& songs) {
        std::vector<std::string> out;
        for (const SongConfig* s : songs) out.push_back(s->songId);
        return out;
    };
    // This item has no ids, so its name is matched against the authors without regard to case.
    CategoryItem artist{CategoryItem::Kind::Artist, "a", "", "", {}, "KITE RADIO", "", ""};
    EXPECT_EQ((std::vector<std::string>{"1", "2"}), ids(DiscoveryData::GetSongConfigsByCategoryItem(artist)));
    artist.SongIds = {"3", "9", "1", "3"};
    // Once ids are given they replace the name match: song 3 is by another author and still
    // appears. The unknown 9 is dropped, and the order and the repeated 3 are kept.
    EXPECT_EQ((std::vector<std::string>{"3", "1", "3"}), ids(DiscoveryData::GetSongConfigsByCategoryItem(artist)));
    const CategoryItem genre{CategoryItem::Kind::Genre, "g", "", "", {}, "POP", "", ""};
    EXPECT_EQ((std::vector<std::string>{"1", "3"}), ids(DiscoveryData::GetSongConfigsByCategoryItem(genre)));
    const CategoryItem album{CategoryItem::Kind::Album, "al", "", "", {}, "Pop", "", ""};
    // Albums have no match by name, so an album without ids stays empty even though "Pop" is a
    // genre here.
    EXPECT_TRUE(DiscoveryData::GetSongConfigsByCategoryItem(album).empty());
    profile->recent = {"1", "9", "2", "3"};
    // The stored list is read from its end, which puts song 3 first, and the unknown 9 is skipped.
    EXPECT_EQ((std::vector<std::string>{"3", "2", "1"}), ids(DiscoveryData::GetRecentlyPlayedSongs()));
    SongDataConfigAsset::ResetInstance();
}

TEST(HomeFilterTest, TabAllGoesFirstUnlessTheTableHasItExactly) {
    auto filters = [](std::string_view text) {
        std::vector<std::string> out;
        for (const HomeFilterConfig& row : HomeFilterManager::ParseRows(text)) out.push_back(row.filter);
        return out;
    };
    // The row with an empty filter cell is dropped.
    EXPECT_EQ((std::vector<std::string>{"All", "Pop", "Rock"}), filters("filter\tgenre\nPop\tPop\n\tx\nRock\tRock\n"));
    EXPECT_EQ((std::vector<std::string>{"Pop", "Rock", "All"}), filters("filter\nPop\nRock\nAll\n"));
    // Only the exact spelling "All" counts as present, so a lower-case row still gets the added
    // tab in front.
    EXPECT_EQ((std::vector<std::string>{"All", "all"}), filters("filter\nall\n"));

    const auto rows = HomeFilterManager::ParseRows("filter\tgenre\tsongId\nMix\tPop; Rock;\t1;2\n");
    // Row 0 is the added tab, so Mix is row 1. Genres are split without trimming, which keeps the
    // space in " Rock" and an empty piece after the last semicolon.
    EXPECT_EQ((std::set<std::string>{"Pop", " Rock", ""}), rows[1].GetGenres());
    EXPECT_EQ((std::set<std::string>{"1", "2"}), rows[1].GetIDs());
    EXPECT_TRUE(rows[0].GetGenres().empty());
}

}  // namespace
}  // namespace Cadenzo

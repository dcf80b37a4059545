/*
 * Checks how a song row's text cells become typed values and how the song answers questions about
 * price, difficulty, speed and content. Read and Row build a tiny table around the cells under
 * test and pass it through the table reader, so conversions run as they do for a loaded table.
 * Most cases show what a bad or empty cell turns into. The last tests await content for songs
 * without addresses, including one destroyed before its preview is loaded.
 */
#include "game/catalogue/song_config.h"
#include "game/catalogue/song_preview_catalogue.h"

#include "game/catalogue/case_insensitive_set.h"
#include "game/catalogue/fake_player_profile.h"
#include "game/catalogue/table_fixture.h"
#include "kit/tables/tiny_reader.h"

#include <gtest/gtest.h>

namespace Cadenzo {
namespace {

// Each call is a separate load, but the row counter behind index carries on from one call to the
// next.
std::vector<SongConfig> Read(const std::string& header, const std::vector<std::string>& lines) {
    std::string text = header + "\n";
    for (const std::string& line : lines) text += line + "\n";
    return *GameKit::TinyReader::Load<SongConfig>(text, '\t');
}

// Column and cell may hold tabs themselves, which sets several cells of the one row as long as
// both have the same number.
SongConfig Row(const std::string& column, const std::string& cell) { return Read(column, {cell}).front(); }

TEST(CaseInsensitiveSetTest, ComparesUtf8WithoutCaseAndKeepsFirstSpelling) {
    CaseInsensitiveSet set;
    EXPECT_TRUE(set.Add("Électro"));
    EXPECT_FALSE(set.Add("éLECTRO"));
    // The comparison can change a word's length: "ß" equals "SS". Accents still count, so
    // "electro" is a different entry from "Électro".
    EXPECT_TRUE(set.Add("Straße"));
    EXPECT_TRUE(set.Contains("STRASSE"));
    EXPECT_TRUE(set.Contains("électro"));
    EXPECT_FALSE(set.Contains("electro"));
    EXPECT_EQ((std::vector<std::string>{"Électro", "Straße"}), set.Items());
}

TEST(SongConfigTest, LockTokensAreExactPiecesBetweenSemicolons) {
    struct Case {
        std::string text;
        SongUnlockType value;
    };
    // Tokens are compared exactly, without trimming or ignoring case. In "gold; ad" the second
    // piece starts with a space and is lost, leaving Gold. Empty pieces do no harm.
    const Case cases[] = {
        {"", SongUnlockType::Free},     {"free", SongUnlockType::Free},  {"ad", SongUnlockType::Ad},
        {"gold", SongUnlockType::Gold}, {"ad;gold", SongUnlockType(6)},  {"gold; ad", SongUnlockType::Gold},
        {"Ad", SongUnlockType::Free},   {" gold", SongUnlockType::Free}, {";;ad;;", SongUnlockType::Ad}};
    for (const Case& c : cases) EXPECT_EQ(int(c.value), int(SongConfig::ParseUnlockType(c.text))) << c.text;

    // Both tokens: no lock test passes, so neither coins nor a video can buy it.
    const SongConfig both = Row("songId\tunlockType\tduetUnlockType", "1\tad;gold\tgold");
    EXPECT_FALSE(both.IsFreeLock(GameMode::Single));
    EXPECT_FALSE(both.IsAdLock(GameMode::Single));
    EXPECT_FALSE(both.IsGoldLock(GameMode::Single));
    EXPECT_FALSE(both.IsAdAndGoldLock(GameMode::Single));
    EXPECT_TRUE(both.IsGoldLock(GameMode::Duet));
}

TEST(SongConfigTest, GenresAndAuthorsSplitTrimAndIgnoreCase) {
    // Genres are split at semicolons, authors at "&" and commas. Pieces are trimmed and empty ones
    // dropped, and "pop" repeats "Pop", so the first spelling stays.
    const SongConfig song = Row("genre\tauthor", "Pop; Rock ;;pop\t Ana & Bo ,Cy");
    EXPECT_EQ((std::vector<std::string>{"Pop", "Rock"}), song.Genres.Items());
    EXPECT_EQ((std::vector<std::string>{"Ana", "Bo", "Cy"}), song.Authors.Items());
    EXPECT_TRUE(song.Genres.Contains("ROCK"));
}

TEST(SongConfigTest, SpeedListsFallBackToThreeOnAnyBadPiece) {
    Testing::TableLog log;
    EXPECT_EQ((std::vector<float>{1.5f, 2.0f}), Row("speedNote", "1.5;2").GetSpeedNotes(GameMode::Single));
    // The final semicolon leaves an empty piece, and one bad piece discards the whole list,
    // including the good 1.5.
    EXPECT_EQ(std::vector<float>{3.0f}, Row("speedNote", "1.5;").GetSpeedNotes(GameMode::Single));
    EXPECT_EQ(std::vector<float>{3.0f}, Row("speedNote", "1,5").GetSpeedNotes(GameMode::Single));
    EXPECT_EQ(std::vector<float>{3.0f}, Row("speedNote", "").GetSpeedNotes(GameMode::Single));
    EXPECT_EQ((std::vector<float>{4.0f}), Row("duetSpeed", "4").GetSpeedNotes(GameMode::Duet));
    // The bad piece, the decimal comma and the empty cell are each reported once.
    EXPECT_EQ(3u, log.Problems().size());
    EXPECT_TRUE(log.Has("SpeedNote parse error: "));
}

TEST(SongConfigTest, DifficultyOutsideTheKnownValuesIsNormal) {
    struct Case {
        std::string cell;
        SongDifficulty single;
        std::string text;
    };
    // Names must match exactly, and numbers must be known values: 2 is extreme, 20 is tutorial, 7
    // and -1 become normal. The text form has no word for tutorial and says "normal".
    const Case cases[] = {{"hard", SongDifficulty::hard, "hard"},     {"2", SongDifficulty::extreme, "extreme"},
                          {"20", SongDifficulty::tutorial, "normal"}, {"tutorial", SongDifficulty::tutorial, "normal"},
                          {"7", SongDifficulty::normal, "normal"},    {"-1", SongDifficulty::normal, "normal"},
                          {"Hard", SongDifficulty::normal, "normal"}, {"", SongDifficulty::normal, "normal"}};
    for (const Case& c : cases) {
        const SongConfig song = Row("difficulty\tduetDifficulty", c.cell + "\t" + c.cell);
        EXPECT_EQ(int(c.single), int(song.GetDifficultyEnumByMode(GameMode::Single))) << c.cell;
        EXPECT_EQ(int(c.single), int(song.GetDifficultyEnumByMode(GameMode::Duet))) << c.cell;
        EXPECT_EQ(c.text, song.GetDifficultyStringByMode(GameMode::Single)) << c.cell;
    }
}

TEST(SongConfigTest, BadNumbersKeepTheirDefaultAndRowsCountEveryRead) {
    Testing::TableLog log;
    const std::vector<SongConfig> rows =
        Read("songId\tunlockLevel\tunlockValue\tindex", {"a\t12x\t30\t99", "b\t 4 \t\t"});
    // "12x" is refused as a whole instead of being read as 12, so the default 0 stays and the
    // problem is logged. Spaces around the 4 are accepted.
    EXPECT_EQ(0, rows[0].unlockLevel);
    EXPECT_EQ(30, rows[0].unlockValue);
    EXPECT_EQ(4, rows[1].unlockLevel);
    EXPECT_TRUE(log.Has("Parse int fail: val 12x"));
    // The index column is overwritten by the load position, which goes on over later loads.
    EXPECT_EQ(rows[0].index + 1, rows[1].index);
    // Only differences are compared, because the starting number depends on how many rows earlier
    // tests have loaded.
    EXPECT_EQ(rows[1].index + 1, Row("songId", "c").index);
}

TEST(SongConfigTest, DuetNeedsBothChartAndAudio) {
    // Single mode has no such condition: a row with nothing but an id passes.
    EXPECT_TRUE(Row("songId", "1").HasDataAtMode(GameMode::Single));
    EXPECT_FALSE(Row("duetMidi", "d.json").HasDataAtMode(GameMode::Duet));
    EXPECT_FALSE(Row("duetMp3", "d.mp3").HasDataAtMode(GameMode::Duet));
    EXPECT_TRUE(Row("duetMidi\tduetMp3", "d.json\td.mp3").HasDataAtMode(GameMode::Duet));
}

TEST(SongConfigTest, TodaysDailyFreeSongIsFreeInSingleOnly) {
    Testing::InstalledProfile profile;
    const SongConfig song = Row("songId\tunlockType\tduetUnlockType\tunlockValue", "7\tgold\tgold\t40");
    EXPECT_FALSE(song.IsFreeLock(GameMode::Single));
    // The song was read before this is set, so the lock test asks the profile at call time and
    // keeps no answer from loading.
    profile->dailyFreeSongId = "7";
    EXPECT_TRUE(song.IsFreeLock(GameMode::Single));
    EXPECT_FALSE(song.IsFreeLock(GameMode::Duet));
    // The daily offer changes the lock test only; the listed price is still 40 coins.
    EXPECT_EQ(std::make_pair(std::string("gold"), 40), song.GetUnlockByMode(GameMode::Single));
}

TEST(SongConfigTest, EmptyUrlsLoadNothing) {
    Testing::OfflineTables tables;
    Testing::Frames frames;
    const SongConfig song = Row("songId", "1");
    const SongConfig::Content content = frames.Await(song.GetContentAndClipAsync());
    // Without addresses the awaits still complete, with a failed result or null, so a caller has
    // to check what it gets.
    EXPECT_FALSE(content.ok);
    EXPECT_EQ(nullptr, frames.Await(song.GetPreviewAudioClipAsync()));
    EXPECT_EQ(nullptr, frames.Await(song.GetSongCoverAsync()));
    EXPECT_EQ(nullptr, song.CachedSongCover());
}

// A preview made from a song can still be loaded once the song is gone, as when the catalogue is refilled while a
// cell's preview waits for its clip.
TEST(SongConfigTest, APreviewLoadsAfterItsSongIsGone) {
    Testing::OfflineTables tables;
    Testing::Frames frames;
    auto song = std::make_unique<SongConfig>(Row("songId", "7"));
    const PreviewSong preview = PreviewOf(*song);
    // Destroys the song before the load starts, so the preview must carry its own copy of what it
    // needs. Null is the right answer, as the row has no preview address; what matters is that the
    // call completes.
    song.reset();
    EXPECT_EQ("7", preview.id);
    EXPECT_EQ(nullptr, frames.Await(preview.loadPreview()));
}

}  // namespace
}  // namespace Cadenzo

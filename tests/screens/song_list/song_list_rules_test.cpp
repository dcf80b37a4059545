/*
 * Checks the rules that order, filter and divide the song list, along with the search bar's
 * parsing and the filter row's scroll position, as plain function calls with no screen built.
 * Facts supplies the player's state and Catalogue the songs. A test turns the catalogue into rows,
 * passes them through one rule and compares the resulting ids, in which separators appear as text.
 * Rows point into the catalogue, so it has to outlive them. Several tests change the same Facts
 * between calls, so later expectations depend on the values left by earlier steps.
 */
#include "screens/song_list/song_list_rows.h"
#include "screens/song_list/ui_home_filter_ver2.h"
#include "screens/song_list/ui_search_bar.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

namespace Cadenzo {
namespace {

/// A player and a day that the rules read.
struct Facts final : ISongListFacts {
    // The rules read these fields through the interface at each call, so a test can change one and
    // sort again. By default the player is level 0, owns nothing and has no daily song.
    int level = 0;
    std::set<std::string> owned;
    std::map<std::string, int> sums, scores;
    std::string dailyId;
    int dailyIndex = 2;
    int duetCondition = 3;
    bool unlockAll = false;

    int PlayerLevel() const override { return level; }
    bool OwnsSong(std::string_view id) const override { return owned.contains(std::string(id)); }
    // The mode is ignored here and in Score, so one number per song answers for both modes, and
    // these tests cannot tell which mode a rule asked for.
    int SumStarAndMedal(std::string_view id, GameMode) const override { return Get(sums, id); }
    int Score(std::string_view id, GameMode) const override { return Get(scores, id); }
    std::string DailyFreeSongId() const override { return dailyId; }
    int DailyFreeSongIndex() const override { return dailyIndex; }
    int DUET_CONDITION_UNLOCK() const override { return duetCondition; }
    bool UnlockAllSongs() const override { return unlockAll; }

    static int Get(const std::map<std::string, int>& m, std::string_view id) {
        // Uses find rather than operator[], which would insert and cannot be called on a const
        // map. A song with no entry counts as 0.
        auto it = m.find(std::string(id));
        return it == m.end() ? 0 : it->second;
    }
};

/// A catalogue of songs: id, name, author, unlock level; the index is the position.
struct Catalogue {
    // Each song has its own allocation, so the raw pointers held by rows stay valid when the
    // vector grows.
    std::vector<std::unique_ptr<SongConfig>> songs;

    Catalogue& Add(std::string id, std::string name, std::string author = "Kite Radio", int unlockLevel = 0) {
        auto song = std::make_unique<SongConfig>();
        song->songId = std::move(id);
        song->songName = std::move(name);
        song->author = std::move(author);
        song->unlockLevel = unlockLevel;
        // Read before the push, so the first song gets index 0.
        song->index = int(songs.size());
        songs.push_back(std::move(song));
        return *this;
    }
    std::vector<SongListRow> Rows(GameMode mode = GameMode::Single) const {
        std::vector<SongListRow> rows;
        rows.reserve(songs.size());
        for (const auto& s : songs) rows.push_back({s.get(), mode, s->index});
        return rows;
    }
};

// Turns rows into comparable text. A row without a song is a separator: "|duet" for the duet lock,
// otherwise a bar and its level, such as "|5".
std::vector<std::string> Ids(const std::vector<SongListRow>& rows) {
    std::vector<std::string> ids;
    ids.reserve(rows.size());
    for (const SongListRow& r : rows)
        ids.push_back(r.songConfig ? r.songConfig->songId : (r.isDuetLocked ? "|duet" : "|" + std::to_string(r.level)));
    return ids;
}

// Takes the rows by value because the rule sorts in place.
std::vector<std::string> Sorted(std::vector<SongListRow> rows, SongListFilter::SongSortType type, bool ascending,
                                GameMode mode, const Facts& facts) {
    SongListFilter filter;
    filter.sortType = type;
    filter.isAscending = ascending;
    SongListRules::SortByLevelAndSortType(rows, filter, mode, facts);
    return Ids(rows);
}

TEST(SongListRules, KeywordIsALiteralSubstringOfNameOrAuthorIgnoringCaseBeyondAscii) {
    Catalogue c;
    c.Add("1", "Paper Lanterns").Add("2", "Émigré Nights", "Café Ørbit").Add("3", "a.b [remix]").Add("4", "Tidal", "");
    const struct {
        const char* keyword;
        std::vector<std::string> found;
    } cases[] = {
        {"", {"1", "2", "3", "4"}},  // no search: the group itself
        {"LANTERN", {"1"}},
        {"émigré", {"2"}},  // case beyond ASCII
        {"ÉMIGRÉ", {"2"}},
        {"café ør", {"2"}},  // the author
        {".", {"3"}},        // a dot is a dot
        {"[remix]", {"3"}},  // brackets are brackets
        {"a.*", {}},
        {"nothing", {}},
    };
    for (const auto& t : cases)
        EXPECT_EQ(t.found, Ids(SongListRules::FilterSongByKeyword(c.Rows(), t.keyword))) << t.keyword;
}

TEST(SongListRules, SortsByOrderNameAndScoreWithLockedSongsLast) {
    using S = SongListFilter::SongSortType;
    Catalogue c;
    c.Add("a", "delta", "x", 0).Add("b", "Alpha", "x", 5).Add("c", "charlie", "x", 0).Add("d", "Bravo", "x", 2);
    Facts f;
    // At level 1, "a" and "c" (level 0) are open, while "d" (level 2) and "b" (level 5) are
    // locked.
    f.level = 1;
    // "b" has no entry, so its score reads as 0.
    f.scores = {{"a", 100}, {"c", 100}, {"d", 900}};
    // Default ignores locks entirely.
    EXPECT_EQ((std::vector<std::string>{"a", "b", "c", "d"}), Sorted(c.Rows(), S::Default, true, GameMode::Single, f));
    EXPECT_EQ((std::vector<std::string>{"d", "c", "b", "a"}), Sorted(c.Rows(), S::Default, false, GameMode::Single, f));
    // Name: unlocked first (ignoring case), then locked by unlock level whatever the direction.
    EXPECT_EQ((std::vector<std::string>{"c", "a", "d", "b"}), Sorted(c.Rows(), S::Name, true, GameMode::Single, f));
    // Only the open part turns round: delta now precedes charlie, but the locked tail stays "d"
    // (2), then "b" (5).
    EXPECT_EQ((std::vector<std::string>{"a", "c", "d", "b"}), Sorted(c.Rows(), S::Name, false, GameMode::Single, f));
    // An owned locked song counts as unlocked; the tester's switch unlocks everything.
    f.owned = {"b"};
    EXPECT_EQ((std::vector<std::string>{"b", "c", "a", "d"}), Sorted(c.Rows(), S::Name, true, GameMode::Single, f));
    f.owned.clear();
    f.unlockAll = true;
    EXPECT_EQ((std::vector<std::string>{"b", "d", "c", "a"}), Sorted(c.Rows(), S::Name, true, GameMode::Single, f));
    f.unlockAll = false;
    // Score, single: equal scores fall back to the unlock level, then the index.
    f.level = 9;
    EXPECT_EQ((std::vector<std::string>{"d", "a", "c", "b"}), Sorted(c.Rows(), S::Score, false, GameMode::Single, f));
    // The direction does not reverse ties: "a" and "c" both have 100 and level 0, so index 0 still
    // comes before index 2.
    EXPECT_EQ((std::vector<std::string>{"b", "a", "c", "d"}), Sorted(c.Rows(), S::Score, true, GameMode::Single, f));
}

TEST(SongListRules, DuetScoreTiesPutTheHigherSingleSumFirst) {
    using S = SongListFilter::SongSortType;
    Catalogue c;
    c.Add("p", "p").Add("q", "q").Add("r", "r").Add("s", "s");
    Facts f;
    f.duetCondition = 3;
    // No scores are set, so all four tie at 0 and the sums decide. With a condition of 3, "q" and
    // "p" are open; "r" stays ahead of "s" although its sum is lower.
    f.sums = {{"p", 4}, {"q", 5}, {"r", 1}, {"s", 2}};
    // 5 before 4 (both open); 2 and 1 are both locked (priority 1) and keep their index order.
    EXPECT_EQ((std::vector<std::string>{"q", "p", "r", "s"}),
              Sorted(c.Rows(GameMode::Duet), S::Score, false, GameMode::Duet, f));
}

TEST(SongListRules, SeparatorsMarkEachLockedLevelAndTheFirstLockedDuetSong) {
    Catalogue c;
    c.Add("open", "o", "x", 1)
        .Add("owned5", "w", "x", 5)
        .Add("l5", "a", "x", 5)
        .Add("l5b", "b", "x", 5)
        .Add("l7", "c", "x", 7);
    Facts f;
    // Level 3 opens "open" (level 1) but not the level 5 and 7 songs; "owned5" is open only
    // through ownership. "l5" and "l5b" share one separator.
    f.level = 3;
    f.owned = {"owned5"};
    // A locked row after an owned row of the same level still gets its separator.
    EXPECT_EQ((std::vector<std::string>{"open", "owned5", "|5", "l5", "l5b", "|7", "l7"}),
              Ids(SongListRules::ApplyMinestoneLevels(c.Rows(), GameMode::Single, f)));

    Catalogue d;
    d.Add("hi", "h").Add("lo", "l").Add("lo2", "m");
    // The condition is still the default 3, so a sum of exactly 3 opens "hi", and "lo" with 2 is
    // the first locked song.
    f.sums = {{"hi", 3}, {"lo", 2}, {"lo2", 0}};
    EXPECT_EQ((std::vector<std::string>{"hi", "|duet", "lo", "lo2"}),
              Ids(SongListRules::ApplyMinestoneLevels(d.Rows(GameMode::Duet), GameMode::Duet, f)));
    // With a condition of 0 even the sum of 0 is enough, so nothing is locked and no separator
    // appears.
    f.duetCondition = 0;
    EXPECT_EQ((std::vector<std::string>{"hi", "lo", "lo2"}),
              Ids(SongListRules::ApplyMinestoneLevels(d.Rows(GameMode::Duet), GameMode::Duet, f)));
}

TEST(SongListRules, DailyFreeSongTakesItsSlotInSingleListsOnlyAndIsTaller) {
    Catalogue c;
    c.Add("1", "a").Add("2", "b").Add("3", "c").Add("4", "d");
    Facts f;
    f.dailyId = "4";
    const struct {
        int slot;
        GameMode mode;
        std::vector<std::string> rows;
    } cases[] = {
        {2, GameMode::Single, {"1", "2", "4", "3"}},
        {0, GameMode::Single, {"4", "1", "2", "3"}},
        {4, GameMode::Single, {"1", "2", "3", "4"}},  // past the end: the order stays
        {0, GameMode::Duet, {"1", "2", "3", "4"}},    // the duet list never shows the daily panel
    };
    for (const auto& t : cases) {
        f.dailyIndex = t.slot;
        auto rows = c.Rows(t.mode);
        SongListRules::PlaceDailyFreeSong(rows, t.mode, f);
        EXPECT_EQ(t.rows, Ids(rows)) << t.slot;
    }
    // These rows are freshly built and not rearranged. The last one is song "4", which gets the
    // daily height by its id even though the slot left by the loop is 0. A row without a song has
    // the separator's height.
    const auto rows = c.Rows();
    EXPECT_FLOAT_EQ(336, SongListRules::RowSize(rows[3], GameMode::Single, f));
    EXPECT_FLOAT_EQ(260, SongListRules::RowSize(rows[3], GameMode::Duet, f));
    EXPECT_FLOAT_EQ(260, SongListRules::RowSize(rows[0], GameMode::Single, f));
    EXPECT_FLOAT_EQ(136.7f, SongListRules::RowSize(SongListRow{}, GameMode::Single, f));
}

TEST(SearchBar, RemoteNamesAndNumbersParseElseFallBack) {
    using S = SongListFilter::SongSortType;
    using G = SongListFilter::SongFilterGroup;
    EXPECT_EQ(S::Score, UISearchBar::ParseSortType("Score"));
    EXPECT_EQ(S::Name, UISearchBar::ParseSortType("2"));
    EXPECT_EQ(std::nullopt, UISearchBar::ParseSortType("score"));  // names are case-sensitive
    EXPECT_EQ(std::nullopt, UISearchBar::ParseSortType("7"));
    EXPECT_EQ(G::Collected, UISearchBar::ParseFilterGroup("Collected"));
    EXPECT_EQ(std::nullopt, UISearchBar::ParseFilterGroup(""));
}

// The arguments after the widths are spacing 10, left padding 20, content width 680 and view width
// 400, leaving 280 to scroll. Tab 1 starts at 20 + 100 + 10 = 130; less half its neighbour, 50,
// that is 80 of 280.
TEST(HomeFilterRow, StopsWithHalfTheLeftNeighbourInView) {
    const std::vector<float> widths(6, 100);
    // Tab 3 starts at 350, so its stop would be 300; that exceeds 280 and is clamped to 1.
    EXPECT_FLOAT_EQ(1.f, UIHomeFilterVer2::TabIndexToHorizontalNormalized(3, widths, 10, 20, 680, 400));
    EXPECT_FLOAT_EQ(80.f / 280, UIHomeFilterVer2::TabIndexToHorizontalNormalized(1, widths, 10, 20, 680, 400));
    // The first tab has no left neighbour to subtract, so its stop is the padding alone.
    EXPECT_FLOAT_EQ(20.f / 280, UIHomeFilterVer2::TabIndexToHorizontalNormalized(0, widths, 10, 20, 680, 400));
    // Content narrower than the view has nothing to scroll and gives 0, which also avoids a
    // negative range.
    EXPECT_FLOAT_EQ(0, UIHomeFilterVer2::TabIndexToHorizontalNormalized(3, widths, 10, 20, 300, 400));
    // A single tab gives 0 even when the content is wider than the view.
    EXPECT_FLOAT_EQ(0, UIHomeFilterVer2::TabIndexToHorizontalNormalized(0, {100}, 10, 20, 680, 400));
}

}  // namespace
}  // namespace Cadenzo

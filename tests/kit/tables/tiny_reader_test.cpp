/*
 * Checks how delimited text is turned into records, raw cells, single values and key-value pairs.
 * Song has a field of each supported kind plus one unsupported, and its defaults differ from what
 * an empty cell would suggest, so a test can tell "left alone" from "written as zero". Most record
 * tests go through Read, which loads tab-separated text by the names in Fields and TinyNames.
 * Warnings are counted with a log capture, since a bad cell does not fail the load. The
 * single-value and key-value helpers follow rules of their own, tested at the end.
 */
#include "kit/tables/tiny_reader.h"

#include "kit/support/log_capture.h"

#include <gtest/gtest.h>

namespace GameKit {
namespace {

using Engine::LogLevel;
using Testing::LogCapture;

// The values are separate bits so that names can be combined: "Free, Ad" reads as 1 | 2 = 3, a
// value with no name of its own.
enum class Unlock { None = 0, Free = 1, Ad = 2, Coin = 4 };

struct Song final : IRecordCallback {
    std::string id = "unset";
    int stars = -1;
    std::int64_t plays = -1;
    float speed = -1;
    bool hot = false;
    glm::vec3 at{9, 9, 9};
    Unlock unlock = Unlock::None;
    // Starts non-empty so that a test can see a parsed list replace the default instead of being
    // appended to it.
    std::vector<int> levels{7};
    std::vector<float> bpm;
    std::vector<std::string> tags;
    double ratio = -1;  // not a table kind: never written
    int finished = 0;
    std::string derived;

    // Builds its text from id, so it gives "song1!" just when it runs after the cells are stored;
    // the counter shows that it runs once per record.
    void OnRecordDeserialize() override {
        ++finished;
        derived = id + "!";
    }

    static constexpr auto Fields() {
        return Engine::Fields(
            Engine::Field("id", &Song::id), Engine::Field("stars", &Song::stars), Engine::Field("plays", &Song::plays),
            Engine::Field("speed", &Song::speed), Engine::Field("hot", &Song::hot), Engine::Field("at", &Song::at),
            Engine::Field("unlock", &Song::unlock), Engine::Field("levels", &Song::levels),
            Engine::Field("bpm", &Song::bpm), Engine::Field("tags", &Song::tags), Engine::Field("ratio", &Song::ratio));
    }
    // An extra column name for a field that already has one: "difficulty" and "stars" both write
    // stars.
    static constexpr auto TinyNames() { return Engine::Fields(Engine::Field("difficulty", &Song::stars)); }
};

}  // namespace
}  // namespace GameKit

// A specialisation has to stand in a namespace that encloses Engine's template, so GameKit is
// closed here and opened again below. It also has to come before the first load of a Song, which
// needs the names.
template <>
struct Engine::EnumNames<GameKit::Unlock> {
    static constexpr bool isFlags = true;
    static constexpr std::pair<GameKit::Unlock, std::string_view> values[] = {{GameKit::Unlock::None, "None"},
                                                                              {GameKit::Unlock::Free, "Free"},
                                                                              {GameKit::Unlock::Ad, "Ad"},
                                                                              {GameKit::Unlock::Coin, "Coin"}};
};

namespace GameKit {
namespace {

// Uses EXPECT because a fatal gtest assertion cannot be used in a function that returns a value. A
// failed load comes back as no rows, and the caller's own size check then stops the test.
std::vector<Song> Read(std::string_view text) {
    auto rows = TinyReader::Load<Song>(text, '\t');
    EXPECT_TRUE(rows.has_value());
    return rows.value_or(std::vector<Song>{});
}

TEST(TinyReader, EmptyTextGivesNothingAndAHeaderAloneGivesNoRows) {
    // Two kinds of nothing: empty text gives no result at all, while a header alone gives a result
    // with zero rows.
    EXPECT_FALSE(TinyReader::Load<Song>("", '\t').has_value());
    EXPECT_TRUE(Read("id\tstars").empty());
    EXPECT_TRUE(Read("id\tstars\n").empty());
}

TEST(TinyReader, ReadsEveryKindOfFieldAndFinishesEachRecord) {
    LogCapture log;
    const auto rows = Read(
        "id\tstars\tplays\tspeed\thot\tat\tunlock\tlevels\tbpm\ttags\tratio\n"
        " song1 \t3\t9000000000\t1.5\tTRUE\t1,2.5,-3\tFree, Ad\t1,x,3\t120,bad,1e2\ta, b,,c\t0.5\n");
    ASSERT_EQ(1u, rows.size());
    const Song& s = rows[0];
    EXPECT_EQ("song1", s.id);
    EXPECT_EQ(3, s.stars);
    EXPECT_EQ(9000000000, s.plays);
    EXPECT_FLOAT_EQ(1.5f, s.speed);
    EXPECT_TRUE(s.hot);
    EXPECT_EQ(glm::vec3(1, 2.5f, -3), s.at);
    EXPECT_EQ(Unlock(3), s.unlock);
    // The entry "x" is dropped and its neighbours stay. The warning count of 0 below shows that a
    // bad list entry is silent, unlike a bad cell in an integer field.
    EXPECT_EQ((std::vector<int>{1, 3}), s.levels);
    EXPECT_EQ((std::vector<float>{120, 100}), s.bpm);
    EXPECT_EQ((std::vector<std::string>{"a", " b", "c"}), s.tags) << "list texts are not trimmed";
    // The column is listed in Fields and its cell holds 0.5, yet a double is left at its default.
    EXPECT_EQ(-1, s.ratio);
    EXPECT_EQ(1, s.finished);
    EXPECT_EQ("song1!", s.derived);
    EXPECT_EQ(0, log.Warnings());
}

TEST(TinyReader, BadCellsKeepTheDefaultAndOnlyIntegersWarn) {
    struct Case {
        std::string_view column, cell;
        bool warns;
    };
    // An integer cell warns if it has text that is not a whole number in range; an empty one does
    // not. The other kinds fail silently: a float with a comma after its point, a vector with two
    // parts of three, and an enum name in the wrong letter case.
    for (const Case& c :
         {Case{"stars", "12x", true}, Case{"stars", "1.5", true}, Case{"plays", "99999999999999999999", true},
          Case{"speed", "1.5,0", false}, Case{"speed", "fast", false}, Case{"hot", "1", false},
          Case{"at", "1,2", false}, Case{"unlock", "Gold", false}, Case{"unlock", "free", false},
          Case{"stars", "", false}, Case{"levels", "", false}}) {
        LogCapture log;
        const auto rows = Read(std::string("id\t").append(c.column).append("\nx\t").append(c.cell).append("\n"));
        ASSERT_EQ(1u, rows.size());
        // Comparing against an untouched Song covers the other fields too, so a bad cell that
        // landed in the wrong one would be noticed. The id is left out because the row sets it to
        // "x".
        const Song fresh;
        const Song& s = rows[0];
        EXPECT_EQ(fresh.stars, s.stars) << c.cell;
        EXPECT_EQ(fresh.plays, s.plays) << c.cell;
        EXPECT_EQ(fresh.speed, s.speed) << c.cell;
        EXPECT_EQ(fresh.hot, s.hot) << c.cell;
        EXPECT_EQ(fresh.at, s.at) << c.cell;
        EXPECT_EQ(fresh.unlock, s.unlock) << c.cell;
        EXPECT_EQ(fresh.levels, s.levels) << c.cell;
        EXPECT_EQ(c.warns ? 1 : 0, log.Count(LogLevel::Warning, std::string("Parse int fail: val ").append(c.cell)))
            << c.cell;
        // Together with the check above, this means that the expected warning is the sole one.
        EXPECT_EQ(c.warns ? 1 : 0, log.Warnings()) << c.cell;
    }
}

TEST(TinyReader, CommasInAFloatsWholePartAreGrouping) {
    struct Case {
        std::string_view cell;
        float speed;
    };
    // Commas before the point are removed before parsing: "-2,0e1" becomes -20e1, which is -200.
    // In "1.5,0" the comma follows the point, so the cell is bad and speed stays at -1.
    for (const Case& c : {Case{"1,5", 15}, Case{"1,500.25", 1500.25f}, Case{" -2,0e1 ", -200}, Case{"1.5,0", -1}}) {
        const auto rows = Read(std::string("speed\n").append(c.cell).append("\n"));
        ASSERT_EQ(1u, rows.size());
        EXPECT_FLOAT_EQ(c.speed, rows[0].speed) << c.cell;
    }
}

TEST(TinyReader, ColumnsFollowTheNonEmptyHeaderCells) {
    {
        // A gap in the header takes no column: the cells from it on land one name to the right.
        LogCapture log;
        const auto rows = Read("id\t\tstars\tspeed\na\t1\t2\t3\n");
        ASSERT_EQ(1u, rows.size());
        EXPECT_EQ(1, rows[0].stars);
        EXPECT_FLOAT_EQ(2, rows[0].speed);
        // The names are id, stars and speed, so the fourth cell, 3, has no name left and brings
        // the one warning.
        EXPECT_EQ(1, log.Count(LogLevel::Warning, "Songthing wrong, value out of attribute range"));
    }
    {
        // A trailing tab adds no column to the header, and one empty cell too many to a data line.
        LogCapture log;
        const auto rows = Read("id\tstars\t\na\t4\t\n");
        ASSERT_EQ(1u, rows.size());
        EXPECT_EQ(4, rows[0].stars);
        EXPECT_EQ(1, log.Count(LogLevel::Warning, "Songthing wrong, value out of attribute range"));
    }
    {
        // Unknown columns are skipped silently; an alias reaches its field; a short line keeps the defaults.
        LogCapture log;
        const auto rows = Read("comment\tdifficulty\tid\nwhatever\t5\n");
        ASSERT_EQ(1u, rows.size());
        EXPECT_EQ(5, rows[0].stars);
        EXPECT_EQ("unset", rows[0].id);
        EXPECT_EQ(0, log.Warnings());
    }
    {
        // The same column twice: the later non-empty cell wins; an empty one still clears a text.
        const auto rows = Read("stars\tstars\tid\tid\n1\t2\tx\t\n3\t\tx\ty\n");
        ASSERT_EQ(2u, rows.size());
        EXPECT_EQ(2, rows[0].stars);
        EXPECT_EQ("", rows[0].id);
        EXPECT_EQ(3, rows[1].stars);
        EXPECT_EQ("y", rows[1].id);
    }
}

TEST(TinyReader, LineEndingsAndBlankLines) {
    const auto crlf = Read("id\tstars\r\na\t1\r\nb\t2\r\n");
    ASSERT_EQ(2u, crlf.size());
    EXPECT_EQ("b", crlf[1].id);
    EXPECT_EQ(2, crlf[1].stars);

    // A blank line is a record: its first column's text becomes empty, the rest keep their defaults.
    const auto blank = Read("id\tstars\na\t1\n\r\n\nb\t2");
    // The records are a, the line with a lone CR, the empty line, and b. The CR is part of the
    // line end and must not show up in the id.
    ASSERT_EQ(4u, blank.size());
    EXPECT_EQ("", blank[1].id);
    EXPECT_EQ(-1, blank[1].stars);
    EXPECT_EQ("", blank[2].id);
    EXPECT_EQ("b", blank[3].id);
    EXPECT_EQ(2, blank[3].stars) << "the last character belongs to the last cell";
    for (const Song& s : blank) EXPECT_EQ(1, s.finished);

    // A blank first line leaves no column names at all.
    LogCapture log;
    const auto headless = Read("\na\t1\nb\n");
    ASSERT_EQ(2u, headless.size());
    EXPECT_EQ("unset", headless[0].id);
    // One warning per cell without a name: a, 1 and b. The two lines still become records, with
    // their defaults kept.
    EXPECT_EQ(3, log.Count(LogLevel::Warning, "Songthing wrong, value out of attribute range"));
}

TEST(TinyReader, QuotesAreOrdinaryCharacters) {
    const auto rows = Read("id\ttags\n\"a\tb\"\t\"x,y\"\n");
    ASSERT_EQ(1u, rows.size());
    // The tab inside the quotes still separates, which makes three cells for two names: the id
    // gets "a with its opening quote, tags gets b with the closing one, and the cell "x,y" is left
    // over.
    EXPECT_EQ("\"a", rows[0].id);
    EXPECT_EQ((std::vector<std::string>{"b\""}), rows[0].tags);
}

TEST(TinyReader, QuotedCellsHoldSeparatorsLineBreaksAndDoubledQuotes) {
    constexpr std::string_view text = "name\tnote\n\"a\tb\"\t\" two\nlines \"\n\"say \"\"hi\"\"\"\t\"\"\n";
    const auto rows = TinyReader::Rows(text, '\t', true);
    ASSERT_EQ(3u, rows.size());
    EXPECT_EQ((std::vector<std::string>{"name", "note"}), rows[0]);
    // A quoted cell keeps its inner tab or line break but is still trimmed at both ends.
    EXPECT_EQ((std::vector<std::string>{"a\tb", "two\nlines"}), rows[1]);
    EXPECT_EQ((std::vector<std::string>{"say \"hi\"", ""}), rows[2]);
    // Without quoting the same text splits at every separator and line break.
    const auto plain = TinyReader::Rows(text, '\t');
    // The line break inside the quoted cell now ends a row, which turns three rows into four.
    ASSERT_EQ(4u, plain.size());
    EXPECT_EQ((std::vector<std::string>{"\"a", "b\"", "\" two"}), plain[1]);
}

TEST(TinyReader, SingleCellsConvertByKind) {
    LogCapture log;
    EXPECT_EQ("", std::any_cast<std::string>(TinyReader::GetValue<std::string>("")));
    // An empty cell read as an int holds a bool, not an int; any_cast needs the exact stored type,
    // so asking for an int here would throw.
    EXPECT_FALSE(std::any_cast<bool>(TinyReader::GetValue<int>("")));
    EXPECT_EQ(12, std::any_cast<int>(TinyReader::GetValue<int>("12")));
    // There is no default to keep for a single value, so a bad number gives 0 where a record would
    // keep its field.
    EXPECT_EQ(0, std::any_cast<int>(TinyReader::GetValue<int>("12x")));
    EXPECT_EQ(0.0f, std::any_cast<float>(TinyReader::GetValue<float>("abc")));
    EXPECT_EQ(1, log.Count(LogLevel::Warning, "Parse float fail: val abc"));
    // Not the same rule as for a record's field: "1" is true here but leaves hot unchanged there,
    // and "true" gives an empty any here.
    EXPECT_TRUE(std::any_cast<bool>(TinyReader::GetValue<bool>("1")));
    EXPECT_FALSE(std::any_cast<bool>(TinyReader::GetValue<bool>("t")));
    EXPECT_FALSE(TinyReader::GetValue<bool>("true").has_value());
    // A vector with a missing part gives the zero vector, while an unknown enum name gives an
    // empty any.
    EXPECT_EQ(glm::vec3(0), std::any_cast<glm::vec3>(TinyReader::GetValue<glm::vec3>("1,2")));
    EXPECT_EQ(Unlock::Coin, std::any_cast<Unlock>(TinyReader::GetValue<Unlock>("Coin")));
    EXPECT_FALSE(TinyReader::GetValue<Unlock>("Gold").has_value());
}

TEST(TinyReader, KeyValueLines) {
    using Pairs = std::vector<std::pair<std::string, std::string>>;
    // Later delimiters are dropped and their pieces joined, so "b=2=3" gives "23". Lines without a
    // key or without a delimiter give no pair, and the last line needs no line break.
    EXPECT_EQ((Pairs{{"a", "1"}, {"b", "23"}, {"last", "whole value"}}),
              TinyReader::GetHorizontalData(" a = 1 \nb=2=3\nnokey\n=novalue\nlast=whole value", '='));
    EXPECT_EQ((Pairs{{"a", "1"}}), TinyReader::GetHorizontalData("a=1\nlast", '=')) << "no delimiter, no pair";

    auto lazy = TinyReader::IGetHorizontalData("a=1\n=2\nc\n", '=');
    Pairs seen;
    while (lazy.MoveNext()) seen.push_back(lazy.Current());
    // The lazy form is less strict: "=2" yields a pair with an empty key and "c" one with an empty
    // value. It can be walked once, as Reset throws.
    EXPECT_EQ((Pairs{{"a", "1"}, {"", "2"}, {"c", ""}}), seen);
    EXPECT_THROW(lazy.Reset(), std::logic_error);
}

}  // namespace
}  // namespace GameKit

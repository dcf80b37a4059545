/*
 * Pins down how tab-separated sheet text becomes rows that are read by header name. A header cell
 * is first reduced to a key in one of two styles, and lookups use that key, so "Level ID" and
 * "level_id" can meet in one column. The list and whole-number helpers are tested apart from any
 * table.
 */
#include "kit/tables/keyed_table.h"

#include <gtest/gtest.h>

namespace GameKit {
namespace {

struct KeyCase {
    std::string_view header;
    HeaderKeyStyle style;
    std::string_view key;
};

TEST(KeyedTableTest, HeaderCellsBecomeKeys) {
    const KeyCase cases[] = {
        {"Level ID", HeaderKeyStyle::LettersAndDigits, "levelid"},
        {"level_id", HeaderKeyStyle::LettersAndDigits, "levelid"},
        {" Reward-Type 2 ", HeaderKeyStyle::LettersAndDigits, "rewardtype2"},
        {"Date Active", HeaderKeyStyle::NoBlanks, "dateactive"},
        {"offer_id", HeaderKeyStyle::NoBlanks, "offer_id"},
        {"  Price  Type ", HeaderKeyStyle::NoBlanks, "pricetype"},
        // Only ASCII letters are lowered; other bytes stay as written.
        {"Ünit", HeaderKeyStyle::NoBlanks, "Ünit"},
        {"Ünit", HeaderKeyStyle::LettersAndDigits, "nit"},
        {"__", HeaderKeyStyle::LettersAndDigits, ""},
    };
    for (const KeyCase& c : cases) EXPECT_EQ(c.key, KeyedTable::NormaliseKey(c.header, c.style)) << c.header;
}

TEST(KeyedTableTest, ReadsCellsByKeyAcrossLineEndsBlankLinesAndShortRows) {
    // Two blank lines come before the header, and the line holding just a tab and a space counts
    // as blank too, so the rows are a, b and c. CRLF, a lone CR and LF each end a line.
    const KeyedTable table = KeyedTable::Parse(
        "\r\n  \nLevel ID\tStar\t\tlevel_id\r\n"
        "a\t1\tignored\t7\r"
        "\t \n"
        "b\n"
        " c \t 3 \t\t 9 \t extra\n",
        HeaderKeyStyle::LettersAndDigits);
    // Row 1 has "b" under Level ID, yet its levelid is empty: the later level_id column wins even
    // where the line has no cell for it.
    ASSERT_EQ(3u, table.Rows().size());
    // The later of two columns with one key wins.
    EXPECT_EQ("7", table.Rows()[0]["levelid"]);
    EXPECT_EQ("1", table.Rows()[0]["star"]);
    // A cell beyond the end of its line and an unknown key read as empty text.
    EXPECT_EQ("", table.Rows()[1]["levelid"]);
    EXPECT_EQ("", table.Rows()[1]["star"]);
    EXPECT_EQ("", table.Rows()[0]["nothing"]);
    EXPECT_EQ("9", table.Rows()[2]["levelid"]);
    EXPECT_EQ("3", table.Rows()[2]["star"]);
    EXPECT_FALSE(table.HasColumn(""));
}

TEST(KeyedTableTest, MovedTableStillAnswersItsRows) {
    KeyedTable first = KeyedTable::Parse("id\nx\n", HeaderKeyStyle::NoBlanks);
    KeyedTable second = std::move(first);
    // The cell is read after the move, so a row still tied to the moved-from table would show up
    // here.
    EXPECT_EQ("x", second.Rows()[0]["id"]);
}

TEST(KeyedTableTest, SplitsListsOnAnyOfTheSeparators) {
    // Pieces are trimmed and empty ones dropped, so the doubled and trailing separators add
    // nothing.
    EXPECT_EQ((std::vector<std::string>{"50", "skin_a", "2"}), KeyedTable::SplitList(" 50 ;; skin_a | ,2, ", ";,|"));
    EXPECT_TRUE(KeyedTable::SplitList("  ", ";").empty());
}

TEST(KeyedTableTest, WholeNumbersOnly) {
    EXPECT_EQ(12, KeyedTable::ParseInt(" 12 "));
    EXPECT_EQ(-3, KeyedTable::ParseInt("-3"));
    EXPECT_FALSE(KeyedTable::ParseInt("12x"));
    EXPECT_FALSE(KeyedTable::ParseInt("1.5"));
    EXPECT_FALSE(KeyedTable::ParseInt(""));
}

}  // namespace
}  // namespace GameKit

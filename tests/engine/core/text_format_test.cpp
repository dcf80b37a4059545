/*
 * Fixes the exact text that number formatting gives, the strict rules by which numbers are parsed,
 * and the behaviour of the string helpers. The work is done by tables of input and expected
 * output, where {} stands for a refused text, since the parsers return an empty optional on
 * failure. Formatting and parsing are also played against each other: the shortest form must read
 * back as the same value. Expected digits follow from the binary value of a number, not from its
 * literal, so work that out before adding a row.
 */
#include "engine/core/text_format.h"

#include "engine/core/string_util.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

namespace Engine {
namespace {

TEST(TextFormat, FixedRoundsTheExactValueHalfAwayFromZero) {
    // Rounding looks at the whole binary value, not at its short decimal form: 2.35 as a double
    // lies just above the half and gives "2.4", while the float lies just below and gives "2.3".
    // The sign survives even when the digits round to zero, so -0.04 gives "-0.0".
    struct Case {
        double value;
        int decimals;
        const char* text;
    } cases[] = {
        {2.25, 1, "2.3"},  // exactly half: away from zero, where printf gives 2.2
        {-2.25, 1, "-2.3"},
        {0.125, 2, "0.13"},
        {2.5, 0, "3"},
        {0.5, 0, "1"},
        {1.5, 0, "2"},
        {2.35, 1, "2.4"},    // 2.35000000000000008...
        {1.005, 2, "1.00"},  // 1.00499999999999989...
        {9.995, 2, "9.99"},  // 9.99499999999999922...
        {9.9999, 2, "10.00"},
        {0.0, 2, "0.00"},
        {123.456, 0, "123"},
        {-0.04, 1, "-0.0"},
        {1e21, 2, "1000000000000000000000.00"},
        {double(2.35f), 1, "2.3"},  // a float's exact value is 2.3499999...
        {5e-324, 3, "0.000"},
        {0.1, 20, "0.10000000000000000555"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatFixed(c.value, c.decimals), c.text) << c.value << " F" << c.decimals;
    EXPECT_EQ(FormatFixed(std::numeric_limits<double>::quiet_NaN(), 1), "NaN");
}

TEST(TextFormat, GroupedThousands) {
    // The smallest 64-bit value has no positive counterpart, so a formatter that simply negated it
    // would overflow.
    struct IntCase {
        std::int64_t value;
        const char* text;
    } ints[] = {{0, "0"},
                {999, "999"},
                {1000, "1,000"},
                {1250, "1,250"},
                {-1250, "-1,250"},
                {1234567, "1,234,567"},
                {INT64_MIN, "-9,223,372,036,854,775,808"}};
    for (const auto& c : ints) EXPECT_EQ(FormatGrouped(c.value), c.text);
    // Rounding comes before grouping: 999.5 first becomes 1000 and only then gets its separator.
    struct RealCase {
        double value;
        int decimals;
        const char* text;
    } reals[] = {{1249.5, 0, "1,250"},  {-1249.5, 0, "-1,250"},           {999.5, 0, "1,000"},
                 {1249.49, 0, "1,249"}, {1234567.891, 2, "1,234,567.89"}, {0.125, 2, "0.13"}};
    for (const auto& c : reals) EXPECT_EQ(FormatGrouped(c.value, c.decimals), c.text) << c.value;
}

TEST(TextFormat, ShortestRoundTrip) {
    // Floats switch to scientific form at 1e8, and below 0.0001: 12345678 and 0.0001 stay plain,
    // 1e8 and 0.00001 do not. The exponent has a sign and at least two digits.
    struct FloatCase {
        float value;
        const char* text;
    } floats[] = {{1.15f, "1.15"},     {0.1f, "0.1"},       {1e-7f, "1E-07"},        {3.4028235e38f, "3.4028235E+38"},
                  {100.0f, "100"},     {-60.0f, "-60"},     {1234567.0f, "1234567"}, {12345678.0f, "12345678"},
                  {1e8f, "1E+08"},     {0.0001f, "0.0001"}, {0.00001f, "1E-05"},     {-0.0f, "-0"},
                  {1.5e10f, "1.5E+10"}};
    for (const auto& c : floats) {
        EXPECT_EQ(FormatShortest(c.value), c.text);
        EXPECT_EQ(TryParseFloat(FormatShortest(c.value)), c.value) << c.text;
    }
    // Doubles stay plain for longer than floats: 1e14 is written out, and 1e15 is the first power
    // of ten in scientific form.
    struct DoubleCase {
        double value;
        const char* text;
    } doubles[] = {{0.1, "0.1"},
                   {1.0 / 3, "0.3333333333333333"},
                   {1e15, "1E+15"},
                   {1e14, "100000000000000"},
                   {5e-324, "5E-324"},
                   {1.7976931348623157e308, "1.7976931348623157E+308"},
                   {double(1.15f), "1.149999976158142"}};
    for (const auto& c : doubles) {
        EXPECT_EQ(FormatShortest(c.value), c.text);
        EXPECT_EQ(TryParseDouble(FormatShortest(c.value)), c.value) << c.text;
    }
    EXPECT_EQ(FormatShortest(-std::numeric_limits<float>::infinity()), "-Infinity");
    EXPECT_EQ(FormatBool(true), "True");
    EXPECT_EQ(FormatBool(false), "False");
}

TEST(TextFormat, Rounding) {
    // The two modes differ only on exact halves, and there only when the even neighbour is nearer
    // to zero: 2.5 gives 2 or 3, but 3.5 gives 4 both ways. In the last row, adding 0.5 and taking
    // the floor would fail, because the sum is not representable and rounds up to
    // 4503599627370498.
    struct Case {
        double value, even, away;
    } cases[] = {{2.5, 2, 3},
                 {3.5, 4, 4},
                 {-2.5, -2, -3},
                 {-3.5, -4, -4},
                 {2.4999999999999996, 2, 2},
                 {0.5, 0, 1},
                 {-0.5, -0.0, -1},
                 {1.25, 1, 1},
                 {4503599627370497.0, 4503599627370497.0, 4503599627370497.0}};
    for (const auto& c : cases) {
        EXPECT_EQ(RoundHalfToEven(c.value), c.even) << c.value;
        EXPECT_EQ(RoundHalfAwayFromZero(c.value), c.away) << c.value;
    }
    EXPECT_EQ(RoundHalfToEvenToInt(5.5), 6);
    EXPECT_EQ(RoundHalfAwayFromZeroToInt(-5.5), -6);
    // Converting an out-of-range double or a NaN to int is undefined in C++, so these cases have
    // fixed answers: the limit of int, and 0.
    EXPECT_EQ(RoundHalfToEvenToInt(1e20), INT32_MAX);
    EXPECT_EQ(RoundHalfAwayFromZeroToInt(std::nan("")), 0);
}

TEST(TextFormat, StrictIntegerParsing) {
    // Blanks around the number and one leading sign are allowed, but the rest must be decimal
    // digits to the end. Leading zeros do not mean octal. A value past the limits of int is
    // refused, not clamped as in the rounding functions.
    struct Case {
        const char* text;
        std::optional<int> value;
    } cases[] = {{"12", 12},          {" 12\t", 12},
                 {"+12", 12},         {"-12", -12},
                 {"12x", {}},         {"", {}},
                 {" ", {}},           {"1,2", {}},
                 {"0x10", {}},        {"1.0", {}},
                 {"- 1", {}},         {"2147483647", INT32_MAX},
                 {"2147483648", {}},  {"-2147483648", INT32_MIN},
                 {"-2147483649", {}}, {"007", 7}};
    for (const auto& c : cases) EXPECT_EQ(TryParseInt(c.text), c.value) << '"' << c.text << '"';
    EXPECT_EQ(TryParseInt64("638700000000000000"), 638700000000000000);
    EXPECT_EQ(TryParseInt64("-9223372036854775808"), INT64_MIN);
    EXPECT_FALSE(TryParseInt64("9223372036854775808"));
    EXPECT_EQ(TryParseUInt64("18446744073709551615"), UINT64_MAX);
    // Refused, where the C function strtoull would accept the sign and wrap around to a huge
    // value.
    EXPECT_FALSE(TryParseUInt64("-1"));
}

TEST(TextFormat, StrictRealParsing) {
    // Digits may be missing on one side of the point but not on both, and an exponent needs digits
    // of its own. Infinity must be spelled out, in either case of its first letter, and 1e400 is
    // refused rather than turned into it.
    struct Case {
        const char* text;
        std::optional<double> value;
    } cases[] = {{"1.5", 1.5},
                 {" .5 ", 0.5},
                 {"5.", 5.0},
                 {"1e3", 1000.0},
                 {"-1.5E-3", -0.0015},
                 {"+2", 2.0},
                 {"1,5", {}},
                 {"1.5f", {}},
                 {"inf", {}},
                 {".", {}},
                 {"e5", {}},
                 {"1e", {}},
                 {"0x1p3", {}},
                 {"", {}},
                 {"1e400", {}},
                 {"1 2", {}},
                 {"Infinity", std::numeric_limits<double>::infinity()},
                 {"-infinity", -std::numeric_limits<double>::infinity()}};
    for (const auto& c : cases) EXPECT_EQ(TryParseDouble(c.text), c.value) << '"' << c.text << '"';
    // NaN is not equal to itself, so it cannot be a row of the table.
    EXPECT_TRUE(std::isnan(*TryParseDouble("NaN")));
    EXPECT_EQ(TryParseFloat("1.15"), 1.15f);
    EXPECT_EQ(TryParseFloat("3.4028235e38"), FLT_MAX);
    // 1e39 fits a double but exceeds FLT_MAX, so the float parser needs its own range check.
    EXPECT_FALSE(TryParseFloat("1e39"));
    EXPECT_EQ(TryParseBool(" True "), true);
    EXPECT_EQ(TryParseBool("FALSE"), false);
    EXPECT_FALSE(TryParseBool("yes"));
    EXPECT_FALSE(TryParseBool("1"));
}

TEST(StringUtil, TrimSplitJoin) {
    EXPECT_EQ(Trim(" \t a b \r\n"), "a b");
    EXPECT_EQ(Trim("   "), "");
    EXPECT_EQ(Split("a,,b", ','), (std::vector<std::string>{"a", "", "b"}));
    // The third argument drops empty fields. Without it they are kept, and an empty text yields
    // one empty field, not none.
    EXPECT_EQ(Split("a,,b,", ',', true), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(Split("", ','), (std::vector<std::string>{""}));
    EXPECT_EQ(Split("a::b::c", "::"), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(Join({"a", "b", "c"}, ", "), "a, b, c");
    EXPECT_EQ(ToLowerAscii("ÄBC"), "Äbc");
    EXPECT_TRUE(EqualsIgnoreCaseAscii("Rock", "rOCK"));
}

TEST(StringUtil, CaseInsensitiveUtf8) {
    // Comparison uses full case folding, where one letter may match two (ß and SS) and both small
    // sigmas match the capital. Composed and decomposed accents are equal, but a missing accent
    // still makes a difference.
    struct Case {
        const char* a;
        const char* b;
        bool equal;
    } cases[] = {
        {"Rock", "rock", true},       {"ÉCOLE", "école", true},        {"Straße", "STRASSE", true},
        {"ΣΊΣΥΦΟΣ", "σίσυφος", true}, {"e\xCC\x81", "\xC3\x89", true},  // decomposed é against composed É
        {"Rock", "Roc", false},       {"Jazz", "Jäzz", false},
    };
    for (const auto& c : cases) EXPECT_EQ(EqualsIgnoreCase(c.a, c.b), c.equal) << c.a << " / " << c.b;
    EXPECT_EQ(CaseFold("ABC\xFF"), "abc\xFF");  // not UTF-8: ASCII letters only
}

}  // namespace
}  // namespace Engine

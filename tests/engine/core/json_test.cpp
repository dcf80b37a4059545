/*
 * Pins down the JSON value type from both sides, reading text and writing it, mostly through
 * tables of cases run in one loop. Good input is judged by the type of the parsed value, by its
 * dumped text, or by parsing that text again and comparing. Bad input goes through TryParse, which
 * fills in a line, a column and a message, and once through Parse, which throws the same details
 * as one string. The tests share no state, so their order does not matter.
 */
#include "engine/core/json.h"

#include <gtest/gtest.h>

#include <cfloat>

namespace Engine {
namespace {

// The type follows the size of the number: Int while it fits a signed 64-bit integer, UInt from
// there up to 18446744073709551615, and Double above that.
TEST(Json, IntegersKeepAll64Bits) {
    struct Case {
        const char* text;
        Json::Type type;
    } cases[] = {{"638700000000000000", Json::Type::Int},
                 {"9223372036854775807", Json::Type::Int},
                 {"-9223372036854775808", Json::Type::Int},
                 {"18446744073709551615", Json::Type::UInt},
                 {"0", Json::Type::Int},
                 {"-0", Json::Type::Int}};
    for (const auto& c : cases) {
        const Json j = Json::Parse(c.text);
        EXPECT_EQ(j.GetType(), c.type) << c.text;
        // An integer has no negative zero, so "-0" dumps as "0"; the other rows must dump exactly
        // the text they were read from.
        EXPECT_EQ(j.Dump(), std::string(c.text) == "-0" ? "0" : c.text);
    }
    EXPECT_EQ(Json::Parse("638700000000000000").AsInt64(), 638700000000000000);
    EXPECT_EQ(Json::Parse("18446744073709551615").AsUInt64(), UINT64_MAX);
    EXPECT_THROW(Json::Parse("18446744073709551615").AsInt64(), JsonTypeError);
    // Beyond 64 bits the number is a real.
    EXPECT_EQ(Json::Parse("18446744073709551616").GetType(), Json::Type::Double);
    // The C++ type of the argument does not decide: an unsigned 5 fits Int, so it gets the type
    // that parsing "5" would give.
    EXPECT_EQ(Json(std::uint64_t(5)).GetType(), Json::Type::Int);
}

TEST(Json, RealsInShortestForm) {
    // A value built from a float is written with the digits that single out that float, so 1.15f
    // gives "1.15". Widened to double first, the same number needs "1.149999976158142". A whole
    // real keeps ".0" so that it reads back as Double, and NaN, which JSON cannot express, becomes
    // null.
    struct Case {
        Json value;
        const char* text;
    } cases[] = {{Json(1.15f), "1.15"},
                 {Json(0.1f), "0.1"},
                 {Json(1e-7f), "1e-07"},
                 {Json(FLT_MAX), "3.4028235e+38"},
                 {Json(1.0f), "1.0"},
                 {Json(0.1), "0.1"},
                 {Json(double(1.15f)), "1.149999976158142"},
                 {Json(-2.5), "-2.5"},
                 {Json(1e300), "1e+300"},
                 {Json(0.0 / 0.0), "null"}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.value.Dump(), c.text);
        if (c.value.IsSingle()) EXPECT_EQ(float(Json::Parse(c.text).AsDouble()), float(c.value.AsDouble()));
    }
    EXPECT_EQ(Json::Parse("1.0").GetType(), Json::Type::Double);
    // A number too small for a double becomes zero, while one too large, such as 1e999, is an
    // error.
    EXPECT_EQ(Json::Parse("1e-400").AsDouble(), 0.0);
}

TEST(Json, StringsAndEscapes) {
    const Json j = Json::Parse(R"("a\"b\\c\/d\n\t\u00e9\ud83c\udfb5\u0001")");
    EXPECT_EQ(j.AsString(), "a\"b\\c/d\n\t\xC3\xA9\xF0\x9F\x8E\xB5\x01");
    EXPECT_EQ(j.Dump(), R"("a\"b\\c/d\n\t)"
                        "\xC3\xA9\xF0\x9F\x8E\xB5"
                        R"(\u0001")");
    EXPECT_EQ(Json::Parse(j.Dump()), j);
}

TEST(Json, ObjectsKeepInsertionOrder) {
    Json j;
    j["zeta"] = 1;
    j["alpha"] = Json::MakeArray();
    j["alpha"].Push("x");
    j["mid"] = nullptr;
    // Setting an existing member replaces its value in place, so "zeta" stays first.
    j.Set("zeta", 2);
    EXPECT_EQ(j.Dump(), R"({"zeta":2,"alpha":["x"],"mid":null})");
    EXPECT_EQ(j.Dump(2), "{\n  \"zeta\": 2,\n  \"alpha\": [\n    \"x\"\n  ],\n  \"mid\": null\n}");
    EXPECT_EQ(Json::Parse(j.Dump(2)), j);
    EXPECT_EQ(Json::Parse(R"({"a":1,"a":2})").Find("a")->AsInt64(), 2);  // the last one counts
    EXPECT_EQ(Json::Parse("{}").Dump(2), "{}");
    EXPECT_EQ(Json::Parse(" [ ] ").Dump(2), "[]");
    EXPECT_EQ(j.Find("none"), nullptr);
    // Pointers convert to bool implicitly, so without this guard a string pointer could quietly
    // become true.
    static_assert(!std::is_constructible_v<Json, const std::string*>);
    char name[] = "text";
    EXPECT_EQ(Json(static_cast<char*>(name)).AsString(), "text");
    EXPECT_THROW(j.AsArray(), JsonTypeError);
}

TEST(Json, ErrorsSayWhatAndWhere) {
    // Columns start at 1. An unterminated string or an out-of-range number is reported where it
    // begins, a wrong character where it stands, and missing text just past the end: "[1, 2" has
    // five characters, so column 6.
    struct Case {
        const char* text;
        std::size_t line, column;
        const char* message;
    } cases[] = {
        {"{\n  \"a\": 1,\n  \"b\" 2\n}", 3, 7, "expected ':'"},
        {"[1, 2", 1, 6, "end of text"},
        {"[1,]", 1, 4, "expected a value"},
        {"{\"a\":1,}", 1, 8, "member name"},
        {"01", 1, 2, "cannot start with 0"},
        {"1.", 1, 3, "digits after '.'"},
        {"-", 1, 2, "expected digits"},
        {"1e999", 1, 1, "out of range"},
        {"\"abc", 1, 1, "unterminated"},
        {"\"a\tb\"", 1, 3, "control character"},
        {"\"\\x\"", 1, 2, "unknown escape"},
        {"\"\\ud83c\"", 1, 8, "unpaired surrogate"},
        {"\"\\udfb5\"", 1, 8, "unpaired surrogate"},
        {"\"\xC3\"", 1, 2, "invalid UTF-8"},
        {"\"\xED\xA0\x80\"", 1, 2, "invalid UTF-8"},  // an encoded surrogate
        {"\"\xC0\xAF\"", 1, 2, "invalid UTF-8"},      // overlong
        {"tru", 1, 1, "unexpected character"},
        {"{} {}", 1, 4, "after the value"},
        {"", 1, 1, "expected a value"},
        {"\"é\" x", 1, 5, "after the value"},  // columns count characters
    };
    for (const auto& c : cases) {
        // Declared inside the loop, so that details left by one case cannot satisfy the next.
        JsonParseError error;
        EXPECT_FALSE(Json::TryParse(c.text, &error)) << c.text;
        EXPECT_EQ(error.line, c.line) << c.text << ": " << error.ToString();
        EXPECT_EQ(error.column, c.column) << c.text << ": " << error.ToString();
        EXPECT_NE(error.message.find(c.message), std::string::npos) << c.text << ": " << error.ToString();
    }
    try {
        Json::Parse("[nul]");
        FAIL();
    } catch (const JsonParseException& e) {
        EXPECT_STREQ(e.what(), "line 1, column 2: unexpected character");
    }
}

TEST(Json, DeepNestingIsRefusedNotOverflowed) {
    // The brackets balance, so depth is the only ground for refusing this text.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    JsonParseError error;
    EXPECT_FALSE(Json::TryParse(deep, &error));
    EXPECT_NE(error.message.find("nested too deeply"), std::string::npos);
    const std::string fine = std::string(500, '[') + std::string(500, ']');
    EXPECT_TRUE(Json::TryParse(fine));
    EXPECT_TRUE(Json::TryParse("\xEF\xBB\xBF{\"a\":true}"));  // byte-order mark
}

}  // namespace
}  // namespace Engine

/*
 * Checks the tables through which types describe themselves, and a list whose elements stay where
 * they are. A record's static Fields() pairs names with member pointers, and an EnumNames
 * specialization pairs enum values with names; generic functions walk these tables to visit
 * members or to print and parse values. The specializations stand between the two unnamed
 * namespaces because they must be declared in a namespace enclosing the template, and before the
 * first use that needs them.
 */
#include "engine/core/fields.h"

#include "engine/core/enum_names.h"
#include "engine/core/stable_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

enum class GameMode { Single, Duet };
// Any is the union of the other bits, 1 | 2 | 4, so the value 7 has a name of its own as well as a
// spelling by parts.
enum class Reward : unsigned { None = 0, Free = 1, Ad = 2, Vip = 4, Any = 7 };
enum class Level : int { Low = -1, Mid = 0 };

}  // namespace

template <>
struct Engine::EnumNames<GameMode> {
    static constexpr std::pair<GameMode, std::string_view> values[] = {{GameMode::Single, "Single"},
                                                                       {GameMode::Duet, "Duet"}};
};
template <>
struct Engine::EnumNames<Reward> {
    // Lets a value be printed and parsed as a combination of names.
    static constexpr bool isFlags = true;
    static constexpr std::pair<Reward, std::string_view> values[] = {
        {Reward::None, "None"}, {Reward::Free, "Free"}, {Reward::Ad, "Ad"}, {Reward::Vip, "Vip"}, {Reward::Any, "Any"}};
};
template <>
struct Engine::EnumNames<Level> {
    static constexpr std::pair<Level, std::string_view> values[] = {{Level::Low, "Low"}, {Level::Mid, "Mid"}};
};

namespace Engine {
namespace {

struct Stats {
    bool isBought = false;
    int stars = 0;
    std::string name;
    static constexpr auto Fields() {
        // The qualification is needed: inside the class, plain Fields would find this member
        // function instead of the helper.
        return Engine::Fields(Field("isBought", &Stats::isBought), Field("stars", &Stats::stars),
                              Field("name", &Stats::name));
    }
};

TEST(Fields, IterateInDeclarationOrderAndFindByName) {
    Stats s{true, 3, "x"};
    std::vector<std::string> names;
    ForEachField(s, [&](std::string_view name, auto& member) {
        names.emplace_back(name);
        // The lambda is compiled for each member type. Without the type test, 5 would also be
        // assigned to the bool and, as a character, to the string.
        if constexpr (std::is_same_v<std::decay_t<decltype(member)>, int>) member = 5;
    });
    EXPECT_EQ(names, (std::vector<std::string>{"isBought", "stars", "name"}));
    EXPECT_EQ(s.stars, 5);
    static_assert(FieldCount<Stats> == 3);
    static_assert(FieldNames<Stats>()[2] == "name");

    bool found = VisitField(s, "name", [](auto& member) {
        // The name is matched at run time, so the visitor must compile for all members; the type
        // test keeps the text from being assigned to the int.
        if constexpr (std::is_same_v<std::decay_t<decltype(member)>, std::string>) member = "renamed";
    });
    EXPECT_TRUE(found);
    EXPECT_EQ(s.name, "renamed");
    EXPECT_FALSE(VisitField(s, "missing", [](auto&) { FAIL(); }));
    const Stats& c = s;
    int count = 0;
    ForEachField(c, [&](std::string_view, const auto&) { ++count; });
    EXPECT_EQ(count, 3);
}

TEST(EnumNames, NamesAndNumbers) {
    EXPECT_EQ(EnumToString(GameMode::Duet), "Duet");
    EXPECT_EQ(EnumToString(GameMode(7)), "7");
    EXPECT_EQ(EnumToString(Level::Low), "Low");
    EXPECT_EQ(EnumToString(Level(-5)), "-5");
    // A number is accepted for its value, so "1" is Duet. Surrounding spaces are ignored, but a
    // partial name, trailing characters or a list for an enum without flags give an empty result.
    struct Case {
        const char* text;
        bool ignoreCase;
        std::optional<GameMode> value;
    } cases[] = {{"Duet", false, GameMode::Duet},
                 {"duet", false, {}},
                 {"duet", true, GameMode::Duet},
                 {" Single ", false, GameMode::Single},
                 {"1", false, GameMode::Duet},
                 {"Single, Duet", false, {}},
                 {"", false, {}},
                 {"Du", false, {}},
                 {"1x", false, {}}};
    for (const auto& c : cases) EXPECT_EQ(TryParseEnum<GameMode>(c.text, c.ignoreCase), c.value) << c.text;
    EXPECT_EQ(TryParseEnum<Level>("-1"), Level::Low);
    EXPECT_FALSE(TryParseEnum<Level>("99999999999"));  // beyond int
}

TEST(EnumNames, Flags) {
    struct PrintCase {
        unsigned bits;
        const char* text;
    } prints[] = {{0, "None"}, {1, "Free"}, {3, "Free, Ad"}, {6, "Ad, Vip"}, {7, "Any"}, {8, "8"}, {9, "9"}};
    // An exact name wins over parts, so 7 is "Any". If some bit has no name the whole value prints
    // as a number: 9 is 1 | 8 and gives "9", not "Free, 9".
    for (const auto& c : prints) EXPECT_EQ(EnumToString(Reward(c.bits)), c.text) << c.bits;
    struct ParseCase {
        const char* text;
        std::optional<unsigned> bits;
    } parses[] = {{"Free, Ad", 3u}, {"Ad,Free", 3u},     {" Free | Vip ", 5u}, {"3", 3u}, {"Free, 8", 9u},
                  {"None", 0u},     {"Free, Bogus", {}}, {"Free,", {}},        {"", {}},  {"-1", {}}};
    // Parts are joined with or, whether names or numbers: "Free, 8" is 1 | 8 = 9. One bad or empty
    // part rejects the whole text.
    for (const auto& c : parses) {
        const auto parsed = TryParseEnum<Reward>(c.text);
        EXPECT_EQ(parsed.has_value(), c.bits.has_value()) << c.text;
        if (parsed && c.bits) EXPECT_EQ(unsigned(*parsed), *c.bits) << c.text;
    }
    EXPECT_EQ(TryParseEnum<Reward>("free, AD", true), Reward(3));
}

TEST(StableList, ElementsKeepTheirAddresses) {
    StableList<std::string> list;
    std::string& first = list.push_back("first");
    for (int i = 0; i < 1000; ++i) list.emplace_back(std::to_string(i));
    EXPECT_EQ(&list[0], &first);  // growing never moved it
    // In descending order letters come before digits, so "first" stays at the front and "7"
    // follows it, as the checks below expect.
    list.sort([](const std::string& a, const std::string& b) { return a > b; });
    EXPECT_EQ(first, "first");
    list.erase_if([](const std::string& s) { return s != "first" && s != "7"; });
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(&list[0], &first);
    StableList<std::string> copy = list;
    EXPECT_EQ(copy, list);
    EXPECT_NE(&copy[0], &first);
    std::vector<std::string> seen(list.begin(), list.end());
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "7"}));
}

}  // namespace
}  // namespace Engine

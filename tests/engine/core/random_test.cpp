/*
 * Checks the seeded random generator and the identifiers drawn from it. The Random tests build
 * their own generators from fixed seeds, so even the statistical bounds give the same outcome on
 * each run. The identifier test instead reseeds the generator behind Guid::NewGuid through the
 * static Random::SetSeed, which is state shared beyond the test.
 */
#include "engine/core/random.h"

#include "engine/core/guid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <regex>
#include <set>
#include <vector>

namespace Engine {
namespace {

TEST(Random, SameSeedSameSequence) {
    Random a(42), b(42), c(43);
    std::vector<std::uint64_t> x, y, z;
    for (int i = 0; i < 8; ++i) x.push_back(a.NextUInt64()), y.push_back(b.NextUInt64()), z.push_back(c.NextUInt64());
    EXPECT_EQ(x, y);
    EXPECT_NE(x, z);
}

TEST(Random, RangesStayInBoundsAndReachBothEnds) {
    Random random(7);
    std::vector<int> counts(6);
    for (int i = 0; i < 6000; ++i) {
        const int v = random.Range(-2, 4);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 4);
        // The upper bound is excluded, so -2 to 3 map to slots 0 to 5.
        const int slot = v + 2;
        ++counts[static_cast<std::size_t>(slot)];
    }
    for (int c : counts) EXPECT_GT(c, 850);  // about 1000 each
    // An empty or reversed range gives its lower bound.
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(5, 1), 5);
    // The width of this range, 4294967295, does not fit an int, so computing it in signed
    // arithmetic would overflow.
    const int wide = random.Range(INT32_MIN, INT32_MAX);
    EXPECT_LT(wide, INT32_MAX);

    float low = 1, high = 0;
    for (int i = 0; i < 100000; ++i) {
        const float f = random.Range(2.0f, 3.0f);
        ASSERT_GE(f, 2.0f);
        // Unlike the integer form, the float form may return its upper bound.
        ASSERT_LE(f, 3.0f);
        low = std::min(low, f - 2), high = std::max(high, f - 2);
    }
    EXPECT_LT(low, 0.001f);
    EXPECT_GT(high, 0.999f);
}

TEST(Random, ShuffleIsAPermutationDrivenBySeed) {
    std::vector<int> a(20), b(20);
    std::iota(a.begin(), a.end(), 0);
    std::iota(b.begin(), b.end(), 0);
    Random r1(3), r2(3);
    r1.Shuffle(a);
    r2.Shuffle(b);
    EXPECT_EQ(a, b);
    std::vector<int> sorted = a;
    std::sort(sorted.begin(), sorted.end());
    std::vector<int> expected(20);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(sorted, expected);
    // A shuffle that moved nothing would pass the checks above; this one rules it out.
    EXPECT_NE(a, expected);
}

TEST(Guid, TextFormAndVersion) {
    Random::SetSeed(1);
    const Guid first = Guid::NewGuid();
    Random::SetSeed(1);
    EXPECT_EQ(Guid::NewGuid(), first);  // seeded: the same identifier again

    // The third group must begin with the version digit 4, the fourth with a variant digit: 8, 9,
    // a or b.
    const std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    std::set<std::string> seen;
    for (int i = 0; i < 100; ++i) {
        const std::string text = Guid::NewGuid().ToString();
        EXPECT_TRUE(std::regex_match(text, form)) << text;
        seen.insert(text);
        EXPECT_EQ(Guid::Parse(text)->ToString(), text);
    }
    EXPECT_EQ(seen.size(), 100u);
}

TEST(Guid, Parsing) {
    const std::string text = "0f8fad5b-d9cb-469f-a165-70867728950e";
    const auto g = Guid::Parse(text);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->Bytes()[0], 0x0f);
    EXPECT_EQ(g->Bytes()[15], 0x0e);
    EXPECT_EQ(Guid::Parse("0F8FAD5B-D9CB-469F-A165-70867728950E"), g);
    EXPECT_EQ(Guid::Parse("{0f8fad5b-d9cb-469f-a165-70867728950e}"), g);
    EXPECT_EQ(Guid::Parse("0f8fad5bd9cb469fa16570867728950e"), g);
    // In turn: empty, one digit short, a letter outside hex, a misplaced hyphen, and an opening
    // brace without its partner.
    for (const char* bad : {"", "0f8fad5b-d9cb-469f-a165-70867728950", "0f8fad5b-d9cb-469f-a165-70867728950g",
                            "0f8fad5bd-9cb-469f-a165-70867728950e", "{0f8fad5b-d9cb-469f-a165-70867728950e"})
        EXPECT_FALSE(Guid::Parse(bad)) << bad;
    EXPECT_TRUE(Guid().IsEmpty());
    EXPECT_EQ(Guid().ToString(), "00000000-0000-0000-0000-000000000000");
}

}  // namespace
}  // namespace Engine

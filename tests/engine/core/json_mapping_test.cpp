/*
 * Checks the mapping of records to and from JSON, driven by each record's Fields() table.
 * Serialize writes members in the order of that table; Deserialize parses text and fills an object
 * that already exists, and FromJson does the same from parsed JSON. The read policy decides
 * whether lists and maps grow or are replaced, and whether text is converted to other types. A
 * failed read names the path of the bad member and stops there, leaving the members read before it
 * changed.
 */
#include "engine/core/json_mapping.h"

#include <gtest/gtest.h>

namespace {

// The unnamed namespace makes this a different type from the GameMode in fields_test.cpp, so each
// can have its own names.
enum class GameMode { Single, Duet };
enum class Reward : unsigned { None = 0, Free = 1, Ad = 2 };
// Has no EnumNames, so it is written as its number: C becomes 2.
enum class Plain { A, B, C };

}  // namespace

template <>
struct Engine::EnumNames<GameMode> {
    static constexpr std::pair<GameMode, std::string_view> values[] = {{GameMode::Single, "Single"},
                                                                       {GameMode::Duet, "Duet"}};
};
template <>
struct Engine::EnumNames<Reward> {
    static constexpr bool isFlags = true;
    static constexpr std::pair<Reward, std::string_view> values[] = {
        {Reward::None, "None"}, {Reward::Free, "Free"}, {Reward::Ad, "Ad"}};
};

namespace Engine {
namespace {

struct SongStatsData {
    bool isBought = false;
    int stars = 0;
    float bestScore = 0;
    std::vector<int> medals;
    // Lets whole maps and lists of records be compared below.
    bool operator==(const SongStatsData&) const = default;
    static constexpr auto Fields() {
        return Engine::Fields(Field("isBought", &SongStatsData::isBought), Field("stars", &SongStatsData::stars),
                              Field("bestScore", &SongStatsData::bestScore), Field("medals", &SongStatsData::medals));
    }
};

struct PlayerData {
    std::string name;
    std::optional<std::string> nickname;
    std::int64_t lastPlayedTicks = 0;
    std::uint64_t seed = 0;
    double balance = 0;
    GameMode mode = GameMode::Single;
    Reward rewards = Reward::None;
    Plain plain = Plain::A;
    std::map<std::string, SongStatsData> songs;
    StableList<SongStatsData> history;
    std::shared_ptr<SongStatsData> current;
    std::optional<int> bonus;
    Json extra;
    static constexpr auto Fields() {
        return Engine::Fields(Field("name", &PlayerData::name), Field("nickname", &PlayerData::nickname),
                              Field("lastPlayedTicks", &PlayerData::lastPlayedTicks), Field("seed", &PlayerData::seed),
                              Field("balance", &PlayerData::balance), Field("mode", &PlayerData::mode),
                              Field("rewards", &PlayerData::rewards), Field("plain", &PlayerData::plain),
                              Field("songs", &PlayerData::songs), Field("history", &PlayerData::history),
                              Field("current", &PlayerData::current), Field("bonus", &PlayerData::bonus),
                              Field("extra", &PlayerData::extra));
    }
};

PlayerData Sample() {
    PlayerData p;
    p.name = "Ada";
    p.lastPlayedTicks = 638700000000000000;
    // The largest 64-bit value: it does not fit a signed integer and a double cannot hold it
    // exactly, so it survives only if read as unsigned.
    p.seed = 18446744073709551615u;
    p.balance = 0.1;
    p.mode = GameMode::Duet;
    p.rewards = Reward(3);
    p.plain = Plain::C;
    // Added before "finale", but the map sorts its keys, so "finale" comes first in the text. As a
    // float, 1.15 must print in its short form, not with the digits it would get as a double.
    p.songs["intro"] = {true, 3, 1.15f, {1, 2}};
    p.songs["finale"] = {false, 0, 0, {}};
    p.history.push_back({true, 1, 0.5f, {3}});
    p.extra = Json::Parse(R"({"free":[1,"two",null]})");
    return p;
}

TEST(JsonMapping, RecordRoundTripKeepsEveryValue) {
    const PlayerData p = Sample();
    const std::string text = Serialize(p);
    // Empty optionals and pointers are written as null, not left out, and a whole float keeps its
    // ".0".
    EXPECT_EQ(text,
              R"({"name":"Ada","nickname":null,"lastPlayedTicks":638700000000000000,"seed":18446744073709551615,)"
              R"("balance":0.1,"mode":"Duet","rewards":"Free, Ad","plain":2,)"
              R"("songs":{"finale":{"isBought":false,"stars":0,"bestScore":0.0,"medals":[]},)"
              R"("intro":{"isBought":true,"stars":3,"bestScore":1.15,"medals":[1,2]}},)"
              R"("history":[{"isBought":true,"stars":1,"bestScore":0.5,"medals":[3]}],"current":null,"bonus":null,)"
              R"("extra":{"free":[1,"two",null]}})");
    PlayerData back;
    // Filled beforehand so that the checks can tell a null that clears from one that is skipped.
    back.nickname = "stale";
    back.current = std::make_shared<SongStatsData>();
    ASSERT_TRUE(Deserialize(text, back)) << Deserialize(text, back).ToString();
    EXPECT_EQ(back.name, "Ada");
    EXPECT_FALSE(back.nickname);  // null clears
    EXPECT_FALSE(back.current);
    EXPECT_EQ(back.lastPlayedTicks, 638700000000000000);
    EXPECT_EQ(back.seed, 18446744073709551615u);
    EXPECT_EQ(back.balance, 0.1);
    EXPECT_EQ(back.mode, GameMode::Duet);
    EXPECT_EQ(back.rewards, Reward(3));
    EXPECT_EQ(back.plain, Plain::C);
    EXPECT_EQ(back.songs, p.songs);
    EXPECT_EQ(back.songs["intro"].bestScore, 1.15f);
    EXPECT_EQ(back.history, p.history);
    EXPECT_EQ(back.extra, p.extra);
    // Writing the result again also covers members without a check of their own, such as bonus.
    EXPECT_EQ(Serialize(back), text);

    back.nickname = "Countess";
    // Gives values to two members that were null in the first round, so that their filled form
    // makes the trip too.
    back.current = std::make_shared<SongStatsData>(SongStatsData{true, 2, 0, {}});
    PlayerData again;
    ASSERT_TRUE(Deserialize(Serialize(back, 2), again));
    EXPECT_EQ(again.nickname, "Countess");
    ASSERT_TRUE(again.current);
    // Compares the records, since comparing the pointers would compare addresses.
    EXPECT_EQ(*again.current, *back.current);
}

TEST(JsonMapping, SaveFilesFillInPlaceAndAppendLists) {
    SongStatsData stats{true, 2, 5, {1, 2}};
    const auto json = Json::Parse(R"({"medals":[3],"stars":4,"unknown":{"x":1}})");

    SongStatsData saved = stats;
    ASSERT_TRUE(FromJson(json, saved, JsonReadPolicy::SaveFile()));
    // The text has no isBought or bestScore, so true and 5 stay; stars goes from 2 to 4, and 3 is
    // appended to the medals. The unknown member is passed over without an error.
    EXPECT_EQ(saved, (SongStatsData{true, 4, 5, {1, 2, 3}}));  // missing members stay, the list grows

    SongStatsData fresh = stats;
    ASSERT_TRUE(FromJson(json, fresh, JsonReadPolicy::Fresh()));
    EXPECT_EQ(fresh.medals, (std::vector<int>{3}));
    SongStatsData remote = stats;
    ASSERT_TRUE(FromJson(json, remote, JsonReadPolicy::RemoteConfig()));
    EXPECT_EQ(remote.medals, (std::vector<int>{3}));

    // An existing shared record is filled where it is, so those holding it see the change.
    PlayerData p;
    p.current = std::make_shared<SongStatsData>(stats);
    // A second owner of the same record: had reading put a new one in p.current, held would still
    // show 2 stars.
    const auto held = p.current;
    ASSERT_TRUE(Deserialize(R"({"current":{"stars":9},"songs":{"b":{"stars":1}}})", p, JsonReadPolicy::SaveFile()));
    EXPECT_EQ(held->stars, 9);
    EXPECT_EQ(held->medals, (std::vector<int>{1, 2}));
    p.songs["a"].stars = 5;
    ASSERT_TRUE(Deserialize(R"({"songs":{"c":{"stars":2}}})", p, JsonReadPolicy::SaveFile()));
    // The three keys are "b" from the first read, "a" set by hand and "c" from this text.
    EXPECT_EQ(p.songs.size(), 3u);  // keys are added to the map
    ASSERT_TRUE(Deserialize(R"({"songs":{"c":{"stars":2}}})", p, JsonReadPolicy::Fresh()));
    // With the Fresh policy the map is replaced, so only "c" is left.
    EXPECT_EQ(p.songs.size(), 1u);
}

// Several defaults are not zero or empty, so that a member left alone can be told from one that
// was reset.
struct Tuning {
    int lives = 3;
    float speed = 1;
    bool hard = false;
    Reward reward = Reward::None;
    GameMode mode = GameMode::Single;
    std::vector<int> steps{9};
    std::optional<std::string> title = "keep";
    int bonus = 0;
    static constexpr auto Fields() {
        return Engine::Fields(Field("lives", &Tuning::lives), Field("speed", &Tuning::speed),
                              Field("hard", &Tuning::hard), Field("reward", &Tuning::reward),
                              Field("mode", &Tuning::mode), Field("steps", &Tuning::steps),
                              Field("title", &Tuning::title), Field("bonus", &Tuning::bonus));
    }
};

TEST(JsonMapping, RemoteTextIsConvertedAndStopsAtTheFirstBadValue) {
    Tuning t;
    // Members are applied in the order of the text, not of Fields(): hard is declared before bonus
    // but follows it here, so the bad bonus keeps it from being read, although "True" would be
    // valid.
    const auto result =
        Deserialize(R"({"lives":"5","speed":"1.25","reward":"Free, Ad","mode":"Duet","steps":"[1,2]","title":null,)"
                    R"("bonus":"lots","hard":"True"})",
                    t, JsonReadPolicy::RemoteConfig());
    EXPECT_FALSE(result);
    EXPECT_EQ(result.member, "bonus");
    EXPECT_EQ(result.ToString(), R"(bonus: expected a whole number, got "lots")");
    EXPECT_EQ(t.lives, 5);
    EXPECT_EQ(t.speed, 1.25f);
    EXPECT_EQ(t.reward, Reward(3));
    EXPECT_EQ(t.mode, GameMode::Duet);
    // The list arrived as a string, whose content was parsed as JSON in its turn.
    EXPECT_EQ(t.steps, (std::vector<int>{1, 2}));
    EXPECT_EQ(t.title, "keep");  // null leaves it
    EXPECT_EQ(t.bonus, 0);
    EXPECT_FALSE(t.hard);  // after the bad value: not applied

    // An empty error means that the read must succeed. Otherwise it is a part of the expected
    // message, so the wording around it may change. In the table, 1e39 is well-formed but above
    // the largest float, about 3.4e38.
    struct Case {
        const char* text;
        const char* member;
        const char* error;
    } cases[] = {
        {R"({"hard":"True"})", "", ""},
        {R"({"hard":"yes"})", "hard", R"(expected a boolean, got "yes")"},
        {R"({"lives":"99999999999"})", "lives", "out of range"},
        {R"({"lives":"12x"})", "lives", "whole number"},
        {R"({"speed":"1,5"})", "speed", "expected a number"},
        {R"({"speed":"1e39"})", "speed", "expected a number"},
        {R"({"mode":"Trio"})", "mode", "one of Single, Duet"},
        {R"({"mode":"duet"})", "mode", "one of Single, Duet"},  // exact case unless the policy says otherwise
        {R"({"steps":"[1,"})", "steps", "not JSON"},
        {R"({"steps":"[1,\"x\"]"})", "steps[1]", "whole number"},
    };
    for (const auto& c : cases) {
        Tuning fresh;
        const auto r = Deserialize(c.text, fresh, JsonReadPolicy::RemoteConfig());
        EXPECT_EQ(r.member, c.member) << c.text;
        EXPECT_EQ(r.Ok(), *c.error == '\0') << c.text << " -> " << r.ToString();
        // For the successful cases this search is for an empty string, which is found in any text,
        // so the check above decides.
        EXPECT_NE(r.error.find(c.error), std::string::npos) << c.text << " -> " << r.ToString();
        if (r.member == std::string("steps[1]")) EXPECT_EQ(fresh.steps, (std::vector<int>{9}));  // all or nothing
    }
    // A copy of the preset, so the change affects only the reads that are given this object.
    JsonReadPolicy anyCase = JsonReadPolicy::RemoteConfig();
    anyCase.enumsIgnoreCase = true;
    Tuning u;
    EXPECT_TRUE(Deserialize(R"({"mode":"duet"})", u, anyCase));
    EXPECT_EQ(u.mode, GameMode::Duet);
}

TEST(JsonMapping, StrictTypesOutsideRemoteConfiguration) {
    // These reads use the default policy, which converts no text: "5" is refused for a number. A
    // number with a zero fraction such as 2.0 still counts as whole. -2147483649 is one below the
    // smallest int. The last text breaks off after nine characters, so the parser reports column
    // 10, and no member is named because none was reached.
    struct Case {
        const char* text;
        const char* member;
        const char* error;
    } cases[] = {
        {R"({"lives":"5"})", "lives", R"(expected a number, got "5")"},
        {R"({"lives":2.5})", "lives", "whole number"},
        {R"({"lives":2.0})", "", ""},
        {R"({"lives":null})", "lives", "got null"},
        {R"({"lives":-2147483649})", "lives", "out of range"},
        {R"({"speed":1e300})", "speed", "out of range for a float"},
        {R"({"hard":1})", "hard", "expected a boolean, got 1"},
        {R"({"steps":{"a":1}})", "steps", "expected an array, got an object"},
        {R"({"title":5})", "title", "expected a string"},
        {R"([1])", "", "expected an object, got an array"},
        {R"({"lives":)", "", "line 1, column 10"},
    };
    for (const auto& c : cases) {
        Tuning t;
        const auto r = Deserialize(c.text, t);
        EXPECT_EQ(r.member, c.member) << c.text;
        EXPECT_EQ(r.Ok(), *c.error == '\0') << c.text << " -> " << r.ToString();
        EXPECT_NE(r.error.find(c.error), std::string::npos) << c.text << " -> " << r.ToString();
    }
    PlayerData p;
    const auto r = Deserialize(R"({"songs":{"a":{"stars":1},"b":{"medals":[1,"x"]}}})", p);
    // The path joins member names and map keys with dots and puts the index in brackets, counted
    // from zero.
    EXPECT_EQ(r.member, "songs.b.medals[1]");
    // Song "a" was valid and came first, yet it is not kept once "b" fails.
    EXPECT_TRUE(p.songs.empty());  // the map is applied whole or not at all
}

}  // namespace
}  // namespace Engine

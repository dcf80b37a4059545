#include "sdk/local/local_services.h"
#include "engine/core/json.h"
#include "engine/platform/test_folder.h"
#include "sdk/local/jsonl_sink.h"
#include "sdk/local/local_remote_config.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace Sdk {
namespace {

std::vector<Engine::Json> Lines(const std::filesystem::path& file) {
    std::vector<Engine::Json> out;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) out.push_back(Engine::Json::Parse(line));
    return out;
}

TEST(JsonlSinkTest, RotatesAtTheCapAndEveryLineStaysWhole) {
    Engine::Testing::TestFolder folder;
    JsonlSink sink(folder / "analytics", "events", 400);
    for (int i = 0; i < 20; ++i) {
        Engine::Json params = Engine::Json::MakeObject();
        params.Set("i", Engine::Json(i));
        sink.Write("tick", std::move(params));
    }
    EXPECT_LE(std::filesystem::file_size(sink.File()), 400u);
    EXPECT_LE(std::filesystem::file_size(sink.OldFile()), 400u);
    auto old = Lines(sink.OldFile());
    auto current = Lines(sink.File());
    ASSERT_FALSE(old.empty());
    ASSERT_FALSE(current.empty());
    // The newest lines survive, in order, with nothing lost between the two files.
    EXPECT_EQ(current.back().Find("params")->Find("i")->AsInt64(), 19);
    EXPECT_EQ(old.back().Find("params")->Find("i")->AsInt64() + 1,
              current.front().Find("params")->Find("i")->AsInt64());
    EXPECT_EQ(current.front().Find("name")->AsString(), "tick");
}

// The sink keeps its file open between lines: a file that someone else moved or deleted meanwhile is let go, and
// the next line starts a new file at the path instead of vanishing into the old one.
TEST(JsonlSinkTest, ALineAfterTheFileWasTakenAwayStartsANewFile) {
    Engine::Testing::TestFolder folder;
    JsonlSink sink(folder / "analytics", "events");
    sink.Write("first", Engine::Json::MakeObject());
    std::filesystem::rename(sink.File(), folder / "taken.jsonl");
    sink.Write("second", Engine::Json::MakeObject());
    std::filesystem::remove(sink.File());
    sink.Write("third", Engine::Json::MakeObject());
    const auto lines = Lines(sink.File());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].Find("name")->AsString(), "third");
    EXPECT_EQ(Lines(folder / "taken.jsonl").size(), 1u);
}

// Lines are written without a value tree: each kind must come out in the very text the tree would give.
TEST(LocalServicesTest, EventLinesAreWrittenAsTheirJsonTreeWouldBe) {
    Engine::Testing::TestFolder folder;
    LocalEventAnalytics events(folder.Path());
    const EventParameter parameters[] = {
        {"i", std::int64_t(-4)}, {"f", double(0.1f)}, {"whole", 2.0}, {"s", std::string("a\"b\n\x01")}};
    events.LogEvent("e", parameters);
    std::ifstream in(events.Sink().File());
    std::string line;
    std::getline(in, line);
    Engine::Json tree = Engine::Json::MakeObject();
    tree.Set("name", Engine::Json("e"));
    Engine::Json params = Engine::Json::MakeObject();
    params.Set("i", Engine::Json(-4));
    params.Set("f", Engine::Json(double(0.1f)));
    params.Set("whole", Engine::Json(2.0));
    params.Set("s", Engine::Json("a\"b\n\x01"));
    tree.Set("params", std::move(params));
    EXPECT_EQ(line, tree.Dump());
    EXPECT_EQ(line, R"({"name":"e","params":{"i":-4,"f":0.10000000149011612,"whole":2.0,"s":"a\"b\n\u0001"}})");
}

// One dictionary is cleared and refilled for each event, keeping its storage: nothing of an earlier, larger
// event of other kinds may show through, in the dictionary or in a copy made into storage that held more.
TEST(LocalServicesTest, ARefilledDictionaryHoldsOnlyItsNewEntries) {
    Parameters p;
    p.Add("song_name", std::string(40, 'x'));
    p.Add("count", std::int32_t(3));
    p.Add("progress", 0.5f);
    Parameters copy = p;
    p.Clear();
    EXPECT_TRUE(p.Empty());
    EXPECT_FALSE(p.Contains("song_name"));
    p.Add("count", "three");
    p.Add("song_name", std::int32_t(7));
    p.Add("flag", true);
    p.Add("count", "four");  // replaced in place
    std::string text;
    AppendJson(text, p);
    EXPECT_EQ(text, R"({"count":"four","song_name":7,"flag":true})");
    EXPECT_FALSE(p.Contains("progress"));

    Parameters smaller;
    smaller.Add("song_name", "y");
    copy = smaller;
    EXPECT_EQ(copy, smaller);
    EXPECT_EQ(copy.Size(), 1u);
    EXPECT_FALSE(copy.Contains("progress"));
    p = smaller;
    EXPECT_EQ(p, copy);
}

TEST(LocalServicesTest, ProductValuesKeepTheirKinds) {
    Parameters p;
    p.Add("f", 0.1f);
    p.Add("b", false);
    p.Add("n", ParameterValue());
    p.Add("e", OtherValue{"Duet"});
    p.Add("i", std::int32_t(-4));
    p.Add("f", 1.5f);  // replaced in place
    std::string text;
    AppendJson(text, p);
    EXPECT_EQ(text, R"({"f":1.5,"b":false,"n":null,"e":"Duet","i":-4})");
}

TEST(LocalRemoteConfigTest, AJsonObjectBecomesTextValuesInItsOrder) {
    struct Case {
        const char* text;
        std::vector<std::pair<std::string, std::string>> values;
        bool ok;
    };
    const Case cases[] = {
        {R"({"LifeCount": 4, "UseAdBreak": false, "GameConfig": {"GoldDefault": 100}, "CTAReviveHint": "Go",
             "Skip": null, "GoldRevive": [1, 2]})",
         {{"LifeCount", "4"},
          {"UseAdBreak", "false"},
          {"GameConfig", R"({"GoldDefault":100})"},
          {"CTAReviveHint", "Go"},
          {"GoldRevive", "[1,2]"}},
         true},
        {"{}", {}, true},
        {"[1, 2]", {}, false},
        {"{\"a\": ", {}, false},
        {"", {}, false},
    };
    for (const auto& c : cases) {
        std::string error;
        const auto values = LocalRemoteConfig::ValuesOf(c.text, &error);
        EXPECT_EQ(values.has_value(), c.ok) << c.text;
        if (values) EXPECT_EQ(*values, c.values) << c.text;
        if (!c.ok) EXPECT_FALSE(error.empty()) << c.text;
    }
}

}  // namespace
}  // namespace Sdk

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

TEST(LocalServicesTest, ProductValuesKeepTheirKinds) {
    Parameters p;
    p.Add("f", 0.1f);
    p.Add("b", false);
    p.Add("n", ParameterValue());
    p.Add("e", OtherValue{"Duet"});
    p.Add("i", std::int32_t(-4));
    p.Add("f", 1.5f);  // replaced in place
    EXPECT_EQ(ToJson(p).Dump(), R"({"f":1.5,"b":false,"n":null,"e":"Duet","i":-4})");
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

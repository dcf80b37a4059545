/*
 * Checks how command-line options, and the settings file they may name, are parsed for the game
 * and for its driver. Each test passes an argument list through Parse to ParseOptions and inspects
 * the result, options and message that come back. A successful --settings argument also replaces
 * the process-wide GameKit::Settings, so the fixture clears those around each test and keeps its
 * files in a temporary folder. A test that parses more than once has to allow for settings left by
 * the earlier call.
 */
#include "app/options.h"

#include "kit/settings/settings.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <vector>

namespace Cadenzo {
namespace {

struct Parsed {
    OptionsResult result;
    Options options;
    std::string message;
};

Parsed Parse(std::vector<std::string> args, bool driver = false) {
    // The program name goes in before the pointers are taken: argv points into the strings of
    // args, and a later insert could move them and leave it dangling.
    args.insert(args.begin(), driver ? "cadenzo-drive" : "cadenzo");
    std::vector<char*> argv;
    argv.reserve(args.size());
    for (auto& a : args) argv.push_back(a.data());
    Parsed p;
    p.result = ParseOptions(static_cast<int>(argv.size()), argv.data(), driver, p.options, p.message);
    return p;
}

class OptionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameKit::Settings::SetCurrent({});
        // The process id and test name keep parallel runs and other tests out of this folder.
        _folder =
            std::filesystem::temp_directory_path() / ("cadenzo_options_" + std::to_string(::getpid()) + "_" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(_folder);
    }
    void TearDown() override {
        GameKit::Settings::SetCurrent({});
        std::filesystem::remove_all(_folder);
    }
    std::string Write(const std::string& name, const std::string& content) {
        const auto path = _folder / name;
        // The temporary stream closes at the end of this statement, so the content is written out
        // before the path is returned.
        std::ofstream(path) << content;
        return path.string();
    }
    std::filesystem::path _folder;
};

TEST_F(OptionsTest, BadOptionsAndSettingsGiveOneLineAndLeaveTheSettingsAlone) {
    const std::string good = Write("good.json", R"({"fileServer":"http://localhost:1","gm":"1234"})");
    const struct {
        std::vector<std::string> args;
        bool driver;
        std::string mentions;
    } cases[] = {
        {{"--bogus"}, false, "--bogus"},
        {{"--size", "540"}, false, "--size"},
        {{"--size", "10x10"}, false, "--size"},
        {{"--seed", "3"}, false, "--seed"},  // the driver's own options are not the game's
        {{"--fps", "0"}, true, "--fps"},
        {{"--draw-every", "0"}, true, "--draw-every"},
        {{"--now", "yesterday"}, true, "--now"},
        {{"--now", "2026-02-30T10:00:00Z"}, true, "--now"},
        {{"--settings", (_folder / "missing.json").string()}, false, "missing.json"},
        {{"--settings", _folder.string()}, false, _folder.filename().string()},
        {{"--settings", Write("broken.json", "{\"apiKey\": \"s3cret\",")}, false, "line 1"},
        {{"--settings", Write("list.json", "[1, 2]")}, false, "an array"},
        {{"--settings", Write("empty.json", "")}, false, "empty.json"},
    };
    for (const auto& c : cases) {
        // Loads the good file afresh for each case, so that gm is there to be lost and the last
        // check does not depend on an earlier case.
        ASSERT_EQ(OptionsResult::Run, Parse({"--settings", good}).result);
        const Parsed p = Parse(c.args, c.driver);
        const std::string shown = c.args[0] + " " + (c.args.size() > 1 ? c.args[1] : "");
        EXPECT_EQ(OptionsResult::Error, p.result) << shown;
        EXPECT_NE(std::string::npos, p.message.find(c.mentions)) << shown << ": " << p.message;
        EXPECT_EQ(std::string::npos, p.message.find('\n')) << shown << ": " << p.message;
        EXPECT_EQ(std::string::npos, p.message.find("s3cret")) << "a setting's value reached the message";
        ASSERT_NE(nullptr, GameKit::Settings::Current().Find("gm"))
            << shown << ": a bad file replaced the good settings";
    }
}

TEST_F(OptionsTest, GoodOptionsAreKept) {
    // The file opens with the three bytes of a UTF-8 byte order mark, which must not make the JSON
    // fail to parse.
    const std::string file =
        Write("settings.json", "\xEF\xBB\xBF{\"remoteConfig\": \"tuning.json\", \"ads\": {\"fill\": 0.5}}");
    Parsed p = Parse(
        {"--data-dir", "d", "--settings", file, "--size", "1080x2340", "--log", "--fps", "30", "--seed",
         "18446744073709551615", "--now", "2026-03-01T09:30:00+01:00", "--audio-rate", "1.01", "--draw-every", "30"},
        true);
    ASSERT_EQ(OptionsResult::Run, p.result) << p.message;
    EXPECT_EQ("d", p.options.dataDir);
    EXPECT_EQ(1080, p.options.width);
    EXPECT_EQ(2340, p.options.height);
    EXPECT_TRUE(p.options.keepLog);
    EXPECT_EQ(30, p.options.fps);
    // This is 2^64 - 1, the largest unsigned 64-bit value; a signed 64-bit integer or a double on
    // the way would not keep it.
    EXPECT_EQ(18446744073709551615ull, p.options.seed);
    ASSERT_TRUE(p.options.now);
    // The +01:00 offset is taken off, so 09:30 becomes 08:30 universal time.
    EXPECT_EQ("2026-03-01T08:30:00Z", p.options.now->ToIso8601());
    EXPECT_DOUBLE_EQ(1.01, p.options.audioRate);
    EXPECT_EQ(30, p.options.drawEvery);
    ASSERT_NE(nullptr, GameKit::Settings::Current().Find("ads"));
    EXPECT_DOUBLE_EQ(0.5, GameKit::Settings::Current().Find("ads")->Find("fill")->AsDouble());

    // Without a suffix the time is read as universal time; without options nothing is set.
    p = Parse({"--now", "2026-03-01 09:30"}, true);
    ASSERT_EQ(OptionsResult::Run, p.result) << p.message;
    ASSERT_TRUE(p.options.now);
    EXPECT_EQ("2026-03-01T09:30:00Z", p.options.now->ToIso8601());
    // The settings from the first parse are still current, as the second named no file. Clearing
    // them lets the size check below show that a parse without options loads none.
    GameKit::Settings::SetCurrent({});
    p = Parse({}, true);
    ASSERT_EQ(OptionsResult::Run, p.result);
    EXPECT_FALSE(p.options.seed);
    EXPECT_FALSE(p.options.now);
    EXPECT_FALSE(p.options.keepLog);
    EXPECT_EQ(0u, GameKit::Settings::Current().Root().Size());
}

TEST_F(OptionsTest, HelpAndVersionExitWithTheirText) {
    for (const char* flag : {"--help", "--version"}) {
        const Parsed p = Parse({flag});
        EXPECT_EQ(OptionsResult::Exit, p.result) << flag;
        EXPECT_NE(std::string::npos, p.message.find("cadenzo")) << flag;
    }
    // --now belongs to the driver, so its help lists the option and the game's does not.
    EXPECT_NE(std::string::npos, Parse({"--help"}, true).message.find("--now"));
    EXPECT_EQ(std::string::npos, Parse({"--help"}).message.find("--now"));
}

}  // namespace
}  // namespace Cadenzo

/*
 * Checks that a JSON settings text answers dotted keys whether its members are nested or written
 * flat, that a failed lookup gives the caller's default, and that a loading error names the path
 * without quoting the file's content.
 */
#include "kit/settings/settings.h"

#include "engine/platform/test_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace GameKit {
namespace {

TEST(Settings, DottedKeysReadFlatOrNestedMembersAndErrorsNeverShowValues) {
    std::string error;
    auto nested = Settings::Parse(R"({"gm": {"code": "123456"}, "ads": {"fill": 0.5}})", error);
    ASSERT_TRUE(nested);
    EXPECT_EQ(nested->GetString("gm.code", "x"), "123456");
    EXPECT_EQ(nested->GetString("ads.fill"), "0.5");
    EXPECT_EQ(nested->GetString("gm.missing", "x"), "x");
    EXPECT_EQ(nested->GetString("gm", "x"), "x");  // an object is not a string
    auto flat = Settings::Parse(R"({"gm.code": "654321"})", error);
    ASSERT_TRUE(flat);
    EXPECT_EQ(flat->GetString("gm.code"), "654321");

    EXPECT_FALSE(Settings::Parse(R"(["gm"])", error));
    Engine::Testing::TestFolder folder;
    const auto path = folder / "settings_test.json";
    // The outer closing brace is missing, so parsing fails with the value already in the text. The
    // temporary stream closes at the end of this statement, so the file is complete before
    // LoadFile opens it.
    std::ofstream(path) << R"({"gm": {"code": "999999"} )";
    EXPECT_FALSE(Settings::LoadFile(path.string(), error));
    EXPECT_NE(error.find(path.string()), std::string::npos);
    EXPECT_EQ(error.find("999999"), std::string::npos);
    std::filesystem::remove(path);
    EXPECT_FALSE(Settings::LoadFile(path.string(), error));
}

}  // namespace
}  // namespace GameKit

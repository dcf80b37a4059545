/*
 * Checks that the preference store keeps values and their types across a reload, and that neither
 * a damaged file nor a failed save loses data. Setters change the store in memory and Save writes
 * it out, so the tests open a second Preferences on the same path to see what really reached the
 * disk. The file is read at the first access, not in the constructor.
 */
#include "engine/platform/preferences.h"

#include "engine/core/log.h"
#include "engine/platform/file_system.h"
#include "engine/platform/test_folder.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Engine {
namespace {

using Testing::TestFolder;

TEST(Preferences, ValuesSurviveAReloadWithTheirTypes) {
    TestFolder folder;
    const auto file = folder / "data/prefs.json";
    {
        // The inner scope ends this store, so the values checked afterwards can come only from the
        // file.
        Preferences prefs(file);
        prefs.SetInt("coins", 9007199254740993);  // not exact as a double
        prefs.SetFloat("volume", 0.1f);
        prefs.SetFloat("whole", 3.0f);
        prefs.SetString("name", "Zoë \"quoted\"\n\\");
        prefs.SetString("gone", "x");
        prefs.DeleteKey("gone");
        ASSERT_TRUE(prefs.Save());
    }
    Preferences prefs(file);
    // A value passed through a double would come back as 9007199254740992.
    EXPECT_EQ(9007199254740993, prefs.GetInt("coins"));
    EXPECT_EQ(0.1f, prefs.GetFloat("volume"));
    EXPECT_EQ(3.0f, prefs.GetFloat("whole"));
    // The whole number 3.0 must keep its float type in the file, or the reload would take it for
    // an int and return 3 here.
    EXPECT_EQ(0, prefs.GetInt("whole", 0)) << "a float is not read as an int";
    EXPECT_EQ("Zoë \"quoted\"\n\\", prefs.GetString("name"));
    EXPECT_FALSE(prefs.HasKey("gone"));
    EXPECT_EQ(7, prefs.GetInt("absent", 7));
    // A key of another type counts as absent: the number is not turned into text.
    EXPECT_EQ("fallback", prefs.GetString("coins", "fallback"));

    // Widened to a double, 0.1f would be written as 0.10000000149011612.
    const std::string text = TestFolder::Read(file);
    EXPECT_NE(text.find("\"volume\": 0.1,"), std::string::npos) << "floats in their shortest form: " << text;
}

TEST(Preferences, ADamagedFileIsSetAsideAndTheStoreStartsEmpty) {
    TestFolder folder;
    const auto file = folder / "prefs.json";
    std::vector<std::string> warnings;
    auto previous = Log::SetSink([&](LogLevel level, std::string_view text) {
        if (level != LogLevel::Info) warnings.emplace_back(text);
    });
    // In turn: an object cut short, a valid document that is not an object, a value of a type the
    // store does not hold, and bytes that are not JSON text.
    for (const std::string& damaged : {std::string("{\"coins\": 5,"), std::string("[1,2]"),
                                       std::string("{\"coins\": [1]}"), std::string("\xff\xfe")}) {
        SCOPED_TRACE(damaged);
        folder.Write("prefs.json", damaged);
        Preferences prefs(file);
        EXPECT_FALSE(prefs.HasKey("coins"));
        prefs.SetInt("coins", 1);
        ASSERT_TRUE(prefs.Save());
        // Saving must leave a sound file under the original name, which this fresh store reads
        // back without another warning.
        EXPECT_EQ(1, Preferences(file).GetInt("coins"));
    }
    Log::SetSink(previous);
    EXPECT_EQ(4u, warnings.size());
    // Every damaged copy is kept, none overwritten.
    EXPECT_EQ(TestFolder::Read(folder / "prefs.json.damaged"), "{\"coins\": 5,");
    // The first copy has no number and the next starts at 2, so the fourth damaged file ends in
    // -4.
    EXPECT_EQ(TestFolder::Read(folder / "prefs.json.damaged-2"), "[1,2]");
    EXPECT_EQ(TestFolder::Read(folder / "prefs.json.damaged-4"), "\xff\xfe");
}

TEST(Preferences, AFailedSaveKeepsTheOldFileAndIsRetried) {
    TestFolder folder;
    const auto file = folder / "prefs.json";
    Preferences prefs(file);
    prefs.SetInt("level", 1);
    ASSERT_TRUE(prefs.Save());
    prefs.SetInt("level", 2);
    FileSystem::FailNthOperation(2);  // the first write of the data
    EXPECT_FALSE(prefs.Save());
    // Zero clears the planned failure, so that the later save can succeed.
    FileSystem::FailNthOperation(0);
    // `prefs` already holds 2 in memory; a fresh store shows that the disk still has 1.
    EXPECT_EQ(1, Preferences(file).GetInt("level"));
    ASSERT_TRUE(prefs.Save()) << "still has unsaved changes";
    EXPECT_EQ(2, Preferences(file).GetInt("level"));
}

TEST(Preferences, RefusesNonFiniteFloatsAndLoadsOnlyWhenFirstUsed) {
    TestFolder folder;
    folder.Write("prefs.json", "{\"speed\": 1.5}");
    Preferences prefs(folder / "prefs.json");
    folder.Write("prefs.json", "{\"speed\": 2.5}");  // changed before the first access: the later content counts
    EXPECT_EQ(2.5f, prefs.GetFloat("speed"));
    // JSON has no form for NaN or infinity, so both calls are ignored and the earlier value stays.
    prefs.SetFloat("speed", std::nanf(""));
    prefs.SetFloat("speed", INFINITY);
    EXPECT_EQ(2.5f, prefs.GetFloat("speed"));
}

}  // namespace
}  // namespace Engine

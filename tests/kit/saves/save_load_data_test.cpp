/*
 * Pins down the save format and how loading, saving and failures behave, using one record that has
 * a field of nearly every supported kind. Fields lists what is stored, and SaveLoadDataExtensions
 * moves those members to and from a file in the data folder that is named by FileName. Loading
 * writes into the existing object rather than building a new one, so the state before a load
 * matters. Each test gets its own folder, and the static path, clock, log and failure settings are
 * reset after it.
 */
#include "kit/saves/save_load_data.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/platform/file_system.h"
#include "engine/platform/paths.h"
#include "engine/platform/test_folder.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace GameKit {
namespace {

enum class Unlock : unsigned { None = 0, Free = 1, Ad = 2, Gold = 4 };

}  // namespace
}  // namespace GameKit

// A specialisation has to stand outside GameKit and before the first use of the enum's names,
// which is why the namespaces are closed and opened again around it.
template <>
struct Engine::EnumNames<GameKit::Unlock> {
    static constexpr bool isFlags = true;
    static constexpr std::pair<GameKit::Unlock, std::string_view> values[] = {{GameKit::Unlock::None, "None"},
                                                                              {GameKit::Unlock::Free, "Free"},
                                                                              {GameKit::Unlock::Ad, "Ad"},
                                                                              {GameKit::Unlock::Gold, "Gold"}};
};

namespace GameKit {
namespace {

using Engine::Testing::TestFolder;

struct SongRecord {
    std::string id;
    int stars = 0;
    static constexpr auto Fields() {
        return Engine::Fields(Engine::Field("id", &SongRecord::id), Engine::Field("stars", &SongRecord::stars));
    }
};

// The defaults are part of the tests: name and bonus start filled, so that a null in the file can
// be seen to empty them and a missing key to leave them alone.
struct Settings final : SaveLoadRecord<Settings> {
    std::optional<std::string> name = "Player";
    float sensitivity = 1.15f;
    float scale = 1;
    std::int64_t lastPlayedTicks = 0;
    Unlock unlocks = Unlock::None;
    Engine::StableList<SongRecord> songs;
    std::map<std::string, int> counters;
    std::shared_ptr<SongRecord> best;
    std::optional<int> bonus = 3;

    std::string FileName() const override { return "UserDataSetting"; }
    void Initialize() override { SaveLoadDataExtensions::Load(*this); }
    // The order here is the order of keys in the saved text, so moving an entry breaks the byte
    // comparison with kSaved. A member not listed is not saved.
    static constexpr auto Fields() {
        return Engine::Fields(
            Engine::Field("name", &Settings::name), Engine::Field("sensitivity", &Settings::sensitivity),
            Engine::Field("scale", &Settings::scale), Engine::Field("lastPlayedTicks", &Settings::lastPlayedTicks),
            Engine::Field("unlocks", &Settings::unlocks), Engine::Field("songs", &Settings::songs),
            Engine::Field("counters", &Settings::counters), Engine::Field("best", &Settings::best),
            Engine::Field("bonus", &Settings::bonus));
    }
};

class SaveFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Paths::Configure({.assetRoot = {}, .assetOverride = {}, .dataDir = folder / "data"});
        previous = Engine::Log::SetSink([this](Engine::LogLevel, std::string_view text) { log.emplace_back(text); });
    }
    void TearDown() override {
        // Switches off simulated failures first, so that one left armed by a failed test cannot
        // hit later file operations.
        Engine::FileSystem::FailNthOperation(0);
        Engine::Log::SetSink(std::move(previous));
        Engine::Paths::Configure({});
        Engine::Clock::SetSource(nullptr);
    }
    std::filesystem::path File() const { return CacheUtils::DataPath() / "UserDataSetting"; }

    TestFolder folder;
    Engine::Log::Sink previous;
    std::vector<std::string> log;
};

// Ticks above 2^53 that a double would round.
constexpr std::int64_t kTicks = 639'000'000'000'000'001;
// The flags value 5 is Free (1) plus Gold (4) and is stored as a number. The float 1.15 is written
// in its short form, and a whole float keeps its decimal point. Empty optionals and pointers
// become null.
constexpr const char* kSaved =
    R"({"name":null,"sensitivity":1.15,"scale":1.0,"lastPlayedTicks":639000000000000001,"unlocks":5,)"
    R"("songs":[{"id":"a","stars":3}],"counters":{"plays":2},"best":null,"bonus":null})";

TEST_F(SaveFileTest, AFreshInstallSavesTheFormatAndReadsItBackByteForByte) {
    Settings settings;
    settings.Initialize();
    EXPECT_EQ(settings.name, "Player") << "no file changes nothing";
    // Loading without a file must not create the folder either.
    EXPECT_FALSE(Engine::FileSystem::Exists(CacheUtils::DataPath()));

    // Empties the two prefilled members, so the file holds null where a new object has a value.
    settings.name.reset();
    settings.lastPlayedTicks = kTicks;
    settings.unlocks = Unlock(5);
    settings.songs.push_back({"a", 3});
    settings.counters["plays"] = 2;
    settings.bonus.reset();
    SaveLoadDataExtensions::Save(settings);
    EXPECT_EQ(TestFolder::Read(File()), kSaved);

    Settings again;
    again.Initialize();
    EXPECT_EQ(again.name, std::nullopt) << "null empties a text the constructor filled";
    EXPECT_EQ(again.bonus, std::nullopt);
    EXPECT_EQ(again.lastPlayedTicks, kTicks);
    EXPECT_EQ(again.sensitivity, 1.15f);
    EXPECT_EQ(again.scale, 1.0f);
    EXPECT_EQ(again.unlocks, Unlock(5));
    // Saving what was just loaded must give the same bytes, so repeated load and save cycles do
    // not change the file.
    SaveLoadDataExtensions::Save(again);
    EXPECT_EQ(TestFolder::Read(File()), kSaved);
}

TEST_F(SaveFileTest, LoadingFillsInPlaceAndAppendsLists) {
    folder.Write("data/DataCached/UserDataSetting",
                 R"({"songs":[{"id":"b","stars":1}],"counters":{"plays":5,"wins":1},"best":{"stars":2},"extra":7})");
    Settings settings;
    // The reference is kept to compare addresses after the load has appended to the list.
    SongRecord& first = settings.songs.push_back({"a", 3});
    settings.counters = {{"plays", 1}, {"losses", 4}};
    auto best = std::make_shared<SongRecord>(SongRecord{"old", 0});
    settings.best = best;

    SaveLoadDataExtensions::Load(settings);
    ASSERT_EQ(settings.songs.size(), 2u);
    EXPECT_EQ(&settings.songs[0], &first) << "list elements keep their addresses";
    EXPECT_EQ(settings.songs[1].id, "b");
    // Maps are merged by key: plays is overwritten with 5, losses stays and wins is added.
    EXPECT_EQ(settings.counters, (std::map<std::string, int>{{"losses", 4}, {"plays", 5}, {"wins", 1}}));
    EXPECT_EQ(settings.best, best) << "a held record is filled, not replaced";
    EXPECT_EQ(best->id, "old");
    EXPECT_EQ(best->stars, 2);
    EXPECT_EQ(settings.name, "Player") << "an absent key keeps the value";

    // Nothing is cleared before a load, so code that wants to reload has to start from a new
    // object to avoid duplicate entries.
    SaveLoadDataExtensions::Load(settings);
    EXPECT_EQ(settings.songs.size(), 3u) << "a second load appends again";

    SaveLoadDataExtensions::Save(settings);
    EXPECT_EQ(TestFolder::Read(File()).find("extra"), std::string::npos) << "unknown keys are dropped";

    // An empty object and an empty file both load without an error and change nothing.
    folder.Write("data/DataCached/UserDataSetting", "{}");
    SaveLoadDataExtensions::Load(settings);
    EXPECT_EQ(settings.songs.size(), 3u);
    folder.Write("data/DataCached/UserDataSetting", "");
    SaveLoadDataExtensions::Load(settings);
    EXPECT_EQ(settings.songs.size(), 3u);
}

TEST_F(SaveFileTest, ABadFileRaisesAndIsLeftAsItIs) {
    // The reason must lead to the fault. The first text has 12 characters, so the error lies at
    // column 13, just past its end. 3000000000 does not fit a 32-bit int, and list positions count
    // from 0, so songs[1] is the second entry.
    const struct {
        const char* text;
        const char* reason;
    } cases[] = {
        {"{\"name\":\"x\",", "line 1, column 13"},
        {"[1,2]", "expected an object"},
        {"null", "expected an object"},
        {R"({"name":"Ana","scale":"big"})", "scale: expected a number"},
        {R"({"name":"Ana","lastPlayedTicks":1.5})", "lastPlayedTicks: expected a whole number"},
        {R"({"name":"Ana","bonus":3000000000})", "bonus"},
        {R"({"name":"Ana","songs":[{"id":"z"},{"stars":"3"}]})", "songs[1].stars"},
    };
    for (const auto& c : cases) {
        folder.Write("data/DataCached/UserDataSetting", c.text);
        // A new object for each case, since a failed load may already have filled some members.
        Settings settings;
        try {
            SaveLoadDataExtensions::Load(settings);
            ADD_FAILURE() << "accepted " << c.text;
        } catch (const SaveFileError& error) {
            EXPECT_EQ(error.FileName(), "UserDataSetting");
            EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos) << error.what();
        }
        // In the last case the first song is valid, yet it must not be added because the second
        // one is not.
        EXPECT_TRUE(settings.songs.empty()) << "a list is applied whole or not at all";
        EXPECT_EQ(TestFolder::Read(File()), c.text);
    }
}

TEST_F(SaveFileTest, AStartUpSetsABadFileAsideAndGoesOnFromDefaults) {
    Engine::Clock::Freeze(Engine::DateTime(2026, 3, 1, 8, 30, 5, 0, Engine::DateTimeKind::Utc));
    folder.Write("data/DataCached/UserDataSetting", R"({"name":"Ana","scale":"big"})");
    // Occupies the name that the frozen time leads to, so the bad file has to take the suffix -2
    // and the older copy is not overwritten.
    folder.Write("data/DataCached/UserDataSetting.broken-20260301-083005", "older");

    Settings settings;
    // The callback restores the defaults. It is needed because name was already read when scale
    // failed, and the object would otherwise be left half loaded.
    const bool loaded = SaveLoadDataExtensions::LoadOrSetAside(settings, [&] { settings = Settings(); });
    EXPECT_FALSE(loaded);
    EXPECT_EQ(settings.name, "Player") << "what was read before the fault is undone";
    EXPECT_FALSE(Engine::FileSystem::Exists(File()));
    EXPECT_EQ(TestFolder::Read(CacheUtils::DataPath() / "UserDataSetting.broken-20260301-083005-2"),
              R"({"name":"Ana","scale":"big"})");
    ASSERT_FALSE(log.empty());
    EXPECT_NE(log[0].find("UserDataSetting: scale: expected a number"), std::string::npos) << log[0];

    // The original name is free again, so an ordinary save and load work from here on. The
    // callback may be null when the file is good.
    SaveLoadDataExtensions::Save(settings);
    Settings next;
    EXPECT_TRUE(SaveLoadDataExtensions::LoadOrSetAside(next, nullptr));
}

TEST_F(SaveFileTest, AFailedSaveRaisesAndLeavesTheOldFileOrTheNewOne) {
    Settings settings;
    SaveLoadDataExtensions::Save(settings);
    const std::string before = TestFolder::Read(File());
    settings.songs.push_back({"new", 1});
    const std::string after = SaveLoadDataExtensions::ToText(settings);

    bool saved = false;
    // Fails the first file operation, then the second, and so on, until a save has fewer
    // operations than n and succeeds. If a save took 4 operations, round 5 would end the loop. The
    // limit of 50 only stops a save that never succeeds.
    for (int n = 1; !saved && n < 50; ++n) {
        Engine::FileSystem::FailNthOperation(n);
        try {
            SaveLoadDataExtensions::Save(settings);
            saved = true;
        } catch (const SaveFileError& error) {
            EXPECT_EQ(error.FileName(), "UserDataSetting");
        }
        // Must be off before the file is read and restored, or those operations could fail as
        // well.
        Engine::FileSystem::FailNthOperation(0);
        const std::string now = TestFolder::Read(File());
        // A failure before the new file takes its place leaves the old text, one after that the
        // new text. A mixed or cut-off file is never accepted.
        EXPECT_TRUE(now == before || now == after) << "after failing operation " << n << ": " << now;
        if (!saved) SaveLoadDataExtensions::Save(Settings());  // back to the old content for the next round
    }
    EXPECT_TRUE(saved);
    EXPECT_EQ(TestFolder::Read(File()), after);
}

}  // namespace
}  // namespace GameKit

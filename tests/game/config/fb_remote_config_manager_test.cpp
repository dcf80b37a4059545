/*
 * Drives the remote configuration service and the tag service against a local remote source, then
 * checks the values in FirebaseConfig, the vibration setting, the log and the reported analytics.
 * The fixture writes a mock document into a temporary asset folder. Each test hands its components
 * their source, activates their object and pumps frames until the service answers. Where both
 * services run, they share one source and the manager goes first, because its fetch activates the
 * keys that the tag service then reads.
 */
#include "game/config/fb_remote_config_manager.h"
#include "engine/platform/paths.h"
#include "game/analytics/ab_test_services.h"
#include "game/game_test_world.h"
#include "sdk/local/local_remote_config.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace Cadenzo {
namespace {

// `value` stays empty until the manager writes, so a test can tell an untouched setting from one
// written as false.
struct Vibration final : IVibrationSetting {
    bool seted = false;
    std::optional<bool> value;
    bool IsVibrationSeted() const override { return seted; }
    void SetActiveVibration(bool isActive) override {
        value = isActive;
        seted = true;
    }
};

// Where the fetch adds nothing, a row expects 5 and 10: LifeCount 5 comes from the mock document,
// while CoinDailyBonus 10 is the record's own default, since the mock does not name it.
struct RemoteConfigCase {
    const char* what;
    std::string source;  ///< "file" for the written remote file
    // Written to disk only when `source` is "file"; the other rows pass `source` on as it stands
    // and leave this empty.
    const char* remote;
    int lifeCount;
    int coinDailyBonus;
    const char* logged;
};

struct FBRemoteConfigManagerTest : ::testing::TestWithParam<RemoteConfigCase> {
    Engine::Testing::TestFolder data;
    Testing::LogCapture log;

    void SetUp() override {
        // No row's remote document carries GoldDefault, so finding 80 in every row shows that the
        // mock layer was applied and that a fetched GameConfig merges by field instead of
        // replacing the whole object.
        data.Write("assets/resources/RemoteConfigMock.json",
                   R"({"LifeCount": 5, "GameConfig": {"GoldDefault": 80}, "ActivateHaptic": true})");
        Engine::Paths::Configure({.assetRoot = data / "assets", .assetOverride = {}, .dataDir = data.Path()});
    }
    // The path configuration is process-wide, so it is cleared to keep later tests from resolving
    // assets in this fixture's folder.
    void TearDown() override { Engine::Paths::Configure({}); }

    /// Runs the service to its answer, giving an open request real time to end.
    static bool Run(Testing::Launch& launch, GameKit::ServiceInitBase& service, bool answersLater = false) {
        // Empty means no answer yet, which the loop must tell apart from an answer of false.
        std::optional<bool> answer;
        service.InitInternal([&](bool ok, const std::string&) { answer = ok; });
        // With `answersLater`, the callback must not have fired inside InitInternal itself.
        if (answersLater) EXPECT_FALSE(answer);
        for (int i = 0; i < 2000 && !answer; ++i) {
            // Simulated frames pass much faster than a real request, so the loop sleeps only while
            // one is open. At 5 ms for each of 2000 frames, that waits about ten seconds at most.
            if (Engine::Http::OpenRequestCount() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
            launch.Frames(1);
        }
        // A service that never answers counts as failed.
        return answer.value_or(false);
    }
};

// Start-up must succeed in every row, including those whose fetch fails; only the values and the
// logged line differ.
TEST_P(FBRemoteConfigManagerTest, LayersDefaultsMockAndFetchAndNeverHoldsStartUpBack) {
    const auto& c = GetParam();
    std::string source = c.source;
    if (source == "file") source = data.Write("remote.json", c.remote).string();
    Testing::Launch launch(data.Path());
    auto& object = launch.Object("Config");
    auto& manager = object.AddComponent<FBRemoteConfigManager>();
    auto remote = std::make_shared<Sdk::LocalRemoteConfig>(source);
    manager.SetRemoteConfig(remote);
    Vibration vibration;
    manager.SetVibrationSetting(&vibration);
    object.SetActive(true);

    EXPECT_TRUE(Run(launch, manager, true)) << c.what;
    const auto& d = FirebaseConfig::Instance()->Data();
    EXPECT_EQ(d.LifeCount, c.lifeCount) << c.what;
    EXPECT_EQ(d.GameConfig.CoinDailyBonus, c.coinDailyBonus) << c.what;
    EXPECT_EQ(d.GameConfig.GoldDefault, 80) << c.what;
    EXPECT_EQ(vibration.value, std::optional<bool>(true)) << c.what;
    EXPECT_TRUE(log.Has(c.logged)) << c.what;
}

// The second row shows that a fetched document is taken whole or not at all: its LifeCount of 4 is
// valid, yet 5 is expected because the GameConfig text lacks its closing brace. The first row adds
// an unknown key and a tag, which must not count as errors. An empty source logs its own message
// instead of an error.
INSTANTIATE_TEST_SUITE_P(
    Sources, FBRemoteConfigManagerTest,
    ::testing::Values(
        RemoteConfigCase{"a good document", "file",
                         R"({"LifeCount": 4, "GameConfig": {"CoinDailyBonus": 15}, "Unknown": [1], "UserTag_x": "b"})",
                         4, 15, "[RemoteConfig] JSON: "},
        RemoteConfigCase{"a value that looks like JSON but is not", "file",
                         R"({"LifeCount": 4, "GameConfig": "{\"CoinDailyBonus\": 15"})", 5, 10,
                         "[RemoteConfig] Error fetching config: "},
        RemoteConfigCase{"a value that cannot be converted", "file", R"({"LifeCount": "four", "ResultUI": 1})", 5, 10,
                         "[RemoteConfig] Error fetching config: "},
        RemoteConfigCase{"a document that is not JSON", "file", "<html>", 5, 10,
                         "[RemoteConfig] Error fetching config: "},
        RemoteConfigCase{"a missing file", "/nonexistent/remote.json", "", 5, 10,
                         "[RemoteConfig] Error fetching config: "},
        RemoteConfigCase{"a dead server", "http://127.0.0.1:9/config.json", "", 5, 10,
                         "[RemoteConfig] Error fetching config: "},
        RemoteConfigCase{"no source at all", "", "", 5, 10, "[RemoteConfig] Fetch failed or throttled."}));

// The mock turns ActivateHaptic on, but a setting already marked as set must not be written at
// all, so `value` stays empty.
TEST_F(FBRemoteConfigManagerTest, APlayerWhoSetVibrationKeepsIt) {
    Testing::Launch launch(data.Path());
    auto& object = launch.Object("Config");
    auto& manager = object.AddComponent<FBRemoteConfigManager>();
    manager.SetRemoteConfig(std::make_shared<Sdk::LocalRemoteConfig>(""));
    Vibration vibration;
    vibration.seted = true;
    manager.SetVibrationSetting(&vibration);
    object.SetActive(true);
    EXPECT_TRUE(Run(launch, manager));
    EXPECT_FALSE(vibration.value);
}

// Of the three keys only UserTag_a yields a tag: LifeCount lacks the prefix and UserTag_b is
// empty. The manager has to finish before the tag service starts, or there would be no activated
// keys to collect.
TEST_F(FBRemoteConfigManagerTest, TagsAreTheNonEmptyUserTagValuesAndCanBeListedAfterAFailedFetch) {
    const auto file = data.Write("remote.json", R"({"UserTag_a": "green", "LifeCount": 3, "UserTag_b": ""})");
    Testing::Launch launch(data.Path());
    auto remote = std::make_shared<Sdk::LocalRemoteConfig>(file.string());
    auto& object = launch.Object("Config");
    auto& manager = object.AddComponent<FBRemoteConfigManager>();
    manager.SetRemoteConfig(remote);
    auto& tags = object.AddComponent<ABTestServices>();
    tags.SetRemoteConfig(remote);
    object.SetActive(true);
    ASSERT_TRUE(Run(launch, manager));
    ASSERT_TRUE(Run(launch, tags));
    EXPECT_TRUE(log.Has("[ABTestServices] Track ABTest Tag: green"));
    const auto appended = Testing::Named(launch.Product(), "user_uniq_append");
    ASSERT_EQ(appended.size(), 1u);
    EXPECT_EQ(appended[0].Find("params")->Dump(), R"({"abTest":["green"]})");

    // A later fetch that fails leaves the activated keys in place.
    data.Write("remote.json", "not json");
    // The source reads the same path again on each fetch, so it now meets the broken text and the
    // task faults.
    Engine::Task<> fetch = remote->Fetch();
    while (!fetch.IsCompleted()) launch.Frames(1);
    EXPECT_TRUE(fetch.IsFaulted());
    EXPECT_EQ(ABTestServices::CollectTags(*remote), (std::vector<std::string>{"green"}));
    EXPECT_EQ(remote->Info().lastFetchStatus, Sdk::LastFetchStatus::Failure);
}

// No fetch runs here, so the source holds no keys. The service still answers with success, but
// sends no analytics event.
TEST_F(FBRemoteConfigManagerTest, NoTagsAreReportedWhenThereAreNone) {
    Testing::Launch launch(data.Path());
    auto& object = launch.Object("Config");
    auto& tags = object.AddComponent<ABTestServices>();
    tags.SetRemoteConfig(std::make_shared<Sdk::LocalRemoteConfig>(""));
    object.SetActive(true);
    ASSERT_TRUE(Run(launch, tags));
    EXPECT_TRUE(log.Has("[ABTestServices] No ABTest Tag found"));
    EXPECT_TRUE(launch.Product().empty());
}

}  // namespace
}  // namespace Cadenzo

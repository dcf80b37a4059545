#include "app/game_host.h"
#include "engine/core/json.h"
#include "engine/graphics/renderer.h"
#include "engine/platform/device.h"
#include "engine/scene/time.h"
#include "game/ads/ad_break_manager.h"
#include "game/analytics/analytics_backends.h"
#include "game/catalogue/song_data_config_asset.h"
#include "game/flow/game_service_init.h"
#include "game/flow/resolution_tiers.h"
#include "game/gameplay/game_stats.h"
#include "game/navigation/ui_view_name.h"
#include "game/online/cloud_connection.h"
#include "game/player/user_data_profile.h"
#include "game/player/user_data_setting.h"
#include "host_fixture.h"
#include "kit/hardware/hardware_comparison_method.h"
#include "screens/ads/house_ad.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>

namespace Cadenzo {
namespace {

using Testing::FullyShown;

class StartUpTest : public Testing::HostTest {
protected:
    /// A player who has finished the tutorial at an earlier launch.
    void SeedReturningPlayer() const {
        std::filesystem::create_directories(_dataDir / "DataCached");
        std::ofstream(_dataDir / "DataCached" / "UserDataSetting") << R"({"isTutorialCompleted":true})";
        std::ofstream(_dataDir / "DataCached" / "UserDataProfile") << R"({"sessionPlayCount":1})";
    }

    /// Launches a returning player with `settingsText` and checks the seconds from the end of the services to the
    /// home screen, and whether an app-open ad was shown.
    void ExpectHomeAfterTheAdWait(const char* settingsText, bool adShown, double minWait, double maxWait) {
        std::string error;
        auto settings = GameKit::Settings::Parse(settingsText, error);
        ASSERT_TRUE(settings) << error;
        GameKit::Settings::SetCurrent(std::move(*settings));
        SeedReturningPlayer();
        GameHost host(DriverOptions(), GameHost::Mode::Offscreen);
        ASSERT_TRUE(host.Start(error)) << error;
        std::optional<double> servicesDone;
        bool adSeen = false;
        const auto watch = [&] {
            if (!servicesDone && LogIndexOf("ServicesHolder | ALLDONE") >= 0)
                servicesDone = Engine::Time::UnscaledTimeSinceStart();
            adSeen = adSeen || HouseAd::ShowingFormat() == Sdk::AdFormat::AppOpen;
        };
        ASSERT_TRUE(RunUntil(
            host,
            [&] {
                watch();
                return Testing::ShownViews().contains(std::string(UIViewName::UISonglist));
            },
            60));
        ASSERT_TRUE(servicesDone);
        const double waited = Engine::Time::UnscaledTimeSinceStart() - *servicesDone;
        EXPECT_LE(minWait, waited);
        EXPECT_GE(maxWait, waited);
        host.RunFrame(1.0 / 60);
        watch();
        EXPECT_EQ(adShown, adSeen);
    }
};

// A first launch: the place is known (here the locale's country) before the cloud profile comes up, and the
// profile's statistics then carry the account that the sign-in gave.
TEST_F(StartUpTest, ThePlaceComesBeforeTheSignInWhoseAccountTheStatisticsCarry) {
    Engine::Device::SetCountry("FR");
    GameHost host(DriverOptions(), GameHost::Mode::Offscreen);
    std::string error;
    ASSERT_TRUE(host.Start(error)) << error;
    ASSERT_TRUE(RunUntil(host, [&] { return LogIndexOf("ServicesHolder | ALLDONE") >= 0; }, 60));
    const int geo = LogIndexOf("ServicesHolder | DONE | GeoLocation");
    const int signIn = LogIndexOf("ServicesHolder | DONE | SeverProfileServerInit");
    ASSERT_GE(geo, 0);
    EXPECT_LT(geo, signIn);

    const auto& connection = CloudConnection::Current();
    ASSERT_TRUE(connection);
    const GeneralStatisticsData& stats = UserDataAPI::Instance().Profile().GetGeneralStatisticsData();
    ASSERT_TRUE(RunUntil(host, [&] { return connection->SignedInId().has_value() && stats.IsInitialized(); }, 5));
    EXPECT_EQ(*connection->SignedInId(), stats.UserId());
    EXPECT_EQ("fr", stats.CountryCode());
    EXPECT_EQ(-1, LogIndexOf("GeoLocation: Failed")) << "no geo-IP service is set: nothing is asked";
}

// A finished run reaches the player's public statistics (best score, songs played, the day and week windows that
// the leaderboards read): start-up hands the profile the catalogue those count songs against.
TEST_F(StartUpTest, ARunAfterStartUpCountsInThePlayersStatistics) {
    GameHost host(DriverOptions(), GameHost::Mode::Offscreen);
    std::string error;
    ASSERT_TRUE(host.Start(error)) << error;
    UserDataProfile& profile = UserDataAPI::Instance().Profile();
    const GeneralStatisticsData& stats = profile.GetGeneralStatisticsData();
    ASSERT_TRUE(RunUntil(host, [&] { return stats.IsInitialized(); }, 60));
    const SongConfig* song = SongDataConfigAsset::Instance()->AllSongConfigs().front();
    GameStats run;
    run.AddScoreWithoutMul(9000);

    profile.UpdateSongProgress(song->songId, run, GameMode::Single);
    EXPECT_EQ(9000, stats.BestScore());
    EXPECT_EQ(1, stats.TotalSongUnlock());
    ASSERT_TRUE(stats.GetStatsCollectedData(TimeType::DailyUtc));
    EXPECT_EQ(9000, stats.GetStatsCollectedData(TimeType::DailyUtc)->totalScore);
}

// A first launch with a remote document: the player gets its vibration default, the A/B tags become a user
// property, and attribution and the social service start, without the app token reaching the log or a sink.
TEST_F(StartUpTest, AFirstLaunchTakesTheRemoteDefaultsReportsTheTagsAndStartsTheOutsideServices) {
    std::filesystem::create_directories(_dataDir);
    const auto remote = _dataDir / "remote.json";
    std::ofstream(remote) << R"({"ActivateHaptic": "false", "UserTag_color": "green", "UserTag_none": ""})";
    std::string error;
    auto settings = GameKit::Settings::Parse(
        R"({"remoteConfig": ")" + remote.string() + R"(", "attribution": {"appToken": "t0ken5ecret1"}})", error);
    ASSERT_TRUE(settings) << error;
    GameKit::Settings::SetCurrent(std::move(*settings));
    // The sinks bind to the data folder of the first game in the process; this game has its own.
    AnalyticsBackends::Reset();
    GameHost host(DriverOptions(), GameHost::Mode::Offscreen);
    ASSERT_TRUE(host.Start(error)) << error;
    const auto sink = [&](const char* name) {
        std::ifstream in(_dataDir / "analytics" / (std::string(name) + ".jsonl"));
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    ASSERT_TRUE(RunUntil(
        host,
        [&] {
            return LogIndexOf("ServicesHolder | ALLDONE") >= 0 &&
                   sink("attribution").find("\"start\"") != std::string::npos;
        },
        20));

    const UserDataSetting& setting = UserDataAPI::Instance().Setting();
    EXPECT_TRUE(setting.IsVibrationSeted());
    EXPECT_FALSE(setting.IsVibrationEnabled());
    EXPECT_NE(sink("product").find(R"({"abTest":["green"]})"), std::string::npos);
    EXPECT_NE(sink("social").find("activate_app"), std::string::npos);
    EXPECT_GE(LogIndexOf("[ABTestServices] Track ABTest Tag: green"), 0);
    EXPECT_EQ(LogIndexOf("t0ken5ecret1"), -1);
    for (const char* name : {"events", "product", "attribution", "social"})
        EXPECT_EQ(sink(name).find("t0ken5ecret1"), std::string::npos) << name;
}

// The ad-break campaigns come from the table at the location that the fetched remote configuration names, not
// from the built-in one. Offline, the table is the disk copy kept from an earlier download.
TEST_F(StartUpTest, TheAdBreakTableIsReadFromTheRemoteLocation) {
    const auto copies = _dataDir / "RResource2" / "default";
    std::filesystem::create_directories(copies);
    std::ofstream(copies / "SpringBreaks_tsv_638845344000000000")
        << "Start Date\tEnd Date\tAd Break Assets\n2001-01-01\t\thttps://img/a.png, https://img/b.png\n";
    const auto remote = _dataDir / "remote.json";
    std::ofstream(remote) << R"({"AdBreakConfigUrl": "/cadenzo/Configs/SpringBreaks.tsv"})";
    std::string error;
    auto settings = GameKit::Settings::Parse(R"({"remoteConfig": ")" + remote.string() + R"("})", error);
    ASSERT_TRUE(settings) << error;
    GameKit::Settings::SetCurrent(std::move(*settings));
    GameHost host(DriverOptions(), GameHost::Mode::Offscreen);
    ASSERT_TRUE(host.Start(error)) << error;
    ASSERT_TRUE(RunUntil(host, [&] { return LogIndexOf("ServicesHolder | ALLDONE") >= 0; }, 30));
    const AdBreakManager* adBreaks = AdBreakManager::Instance();
    ASSERT_NE(adBreaks, nullptr);
    ASSERT_EQ(1u, adBreaks->AdBreakConfigs().size());
    EXPECT_EQ(2u, adBreaks->AdBreakConfigs()[0].AdBreakAssets.size());
    EXPECT_TRUE(adBreaks->HasActiveAdBreak());
}

// A returning player: home opens once an app-open ad is ready, under it, or after six seconds without one.
// Each case is a launch of its own: one game per process, as on a device.
TEST_F(StartUpTest, HomeOpensUnderTheAppOpenAdOnceItIsReady) {
    ExpectHomeAfterTheAdWait(R"({"ads": {"loadSeconds": 3}})", true, 1.5, 3.5);
}

TEST_F(StartUpTest, HomeOpensSixSecondsAfterStartUpWhenNoAppOpenAdComes) {
    ExpectHomeAfterTheAdWait(R"({"ads": {"fill": 0}})", false, 5.9, 6.5);
}

// Start-up turns vertical sync off and paces the loop by the target alone; a fast display sets that target to its
// own rate (a 60 Hz or unknown one leaves it at 60).
TEST_F(StartUpTest, StartUpTurnsVerticalSyncOffAndAFastDisplaySetsTheTargetFrameRate) {
    Engine::Device::SetDisplayRefreshHz(120);
    Engine::Time::SetVSyncCount(1);
    GameHost host(DriverOptions(), GameHost::Mode::Offscreen);
    std::string error;
    ASSERT_TRUE(host.Start(error)) << error;
    ASSERT_TRUE(RunUntil(host, [&] { return LogIndexOf("refreshRate: ") >= 0; }, 10));
    EXPECT_EQ(120, Engine::Time::TargetFrameRate());
    EXPECT_EQ(0, Engine::Time::VSyncCount());
    EXPECT_GE(LogIndexOf("refreshRate: 120"), 0);
    Engine::Time::SetTargetFrameRate(60);
    Engine::Time::SetVSyncCount(1);
}

// The services finish in the order their waits give: the save files and the dependency check, then the remote
// configuration, then the tables; the sign-in after the catalogue. A late pass after the time-out stays silent,
// or the starting coins would be granted twice.
TEST_F(StartUpTest, TheServicesRunInTheirOrderUnderALongSilentTimeOut) {
    GameHost host(DriverOptions(), GameHost::Mode::Offscreen);
    std::string error;
    ASSERT_TRUE(host.Start(error)) << error;
    ASSERT_TRUE(RunUntil(host, [&] { return LogIndexOf("ServicesHolder | ALLDONE") >= 0; }, 30));
    const auto done = [&](const std::string& name) {
        const int at = LogIndexOf("ServicesHolder | DONE | " + name + " =>");
        EXPECT_GE(at, 0) << name;
        return at;
    };
    const int check = done("FirebaseCheckDependencyInit"), saves = done("UserDataServices");
    const int remote = done("FBRemoteConfigManager");
    EXPECT_LT(check, saves);
    EXPECT_LT(saves, remote);
    for (const char* table : {"SongManager", "ThemeManager", "AdBreakManager"}) EXPECT_LT(remote, done(table)) << table;
    EXPECT_LT(done("SongManager"), done("SeverProfileServerInit"));
    const Engine::GameObject* object = host.Runtime().Scenes().Persistent().Find("GameServiceInit");
    ASSERT_NE(object, nullptr);
    const auto* runner = object->GetComponent<GameServiceInit>();
    ASSERT_NE(runner, nullptr);
    EXPECT_GT(runner->TimeOut(), 40);
    EXPECT_TRUE(runner->IsTimeOutToSilentCallback());
}

// The render tier follows the device facts, scored against the start-up's reference device.
TEST(StartUpResolutionTest, TheDeviceFactsPickTheRenderTier) {
    using Facts = GameKit::SimpleHardwareInfo::Facts;
    const auto Phone = [](int cores, int mhz, int memoryMiB) {
        Facts facts;
        facts.handheld = true;
        facts.cpuCores = cores;
        facts.cpuMhz = mhz;
        facts.systemMemoryMiB = memoryMiB;
        return facts;
    };
    const struct {
        const char* device;
        Facts facts;
        float scale;
    } cases[] = {
        {"the driver's machine", GameHost::OffscreenDeviceFacts(), 1.0f},
        {"phone, 6 GiB", Phone(8, 2000, 6144), 1.0f},
        {"phone, 5 GiB", Phone(8, 2000, 5120), 0.9f},
        // As strong as the reference scores exactly 1, which is not above 1.
        {"the reference phone", Phone(8, 2400, 4096), 0.8f},
        {"phone, 2 GiB", Phone(4, 2000, 2048), 0.6f},
        {"phone, two cores", Phone(2, 2000, 3072), 0.5f},
        {"phone, slow clock", Phone(4, 1800, 3072), 0.5f},
        // A desktop that reports nothing is taken as one core at 2 GHz with 4 GiB.
        {"desktop, nothing known", {}, 0.9f},
    };
    const GameKit::HardwareComparisonMethod reference;
    for (const auto& c : cases) {
        const float score = reference.Benchmark(GameKit::SimpleHardwareInfo::FromFacts(c.facts));
        EXPECT_EQ(ResolutionTiers::ScaleForScore(score), c.scale) << c.device << ", score " << score;
    }
}

// The driver keeps the size it was asked for, whatever machine it runs on: a 1080-wide window would be lowered
// by any tier below the top one.
TEST_F(StartUpTest, TheDriverKeepsItsRenderSizeAfterTheTierIsChosen) {
    Options options = DriverOptions();
    options.width = 1080;
    options.height = 1920;
    GameHost host(options, GameHost::Mode::Offscreen);
    std::string error;
    ASSERT_TRUE(host.Start(error)) << error;
    ASSERT_TRUE(RunUntil(host, [&] { return LogIndexOf("SetResolutionByScoreAsync: score") >= 0; }, 5));
    EXPECT_GE(LogIndexOf("=> scale 1"), 0);
    for (int i = 0; i < 60; ++i) host.RunFrame(1.0 / 60);
    EXPECT_EQ(host.GetRenderer().RenderSize(), glm::ivec2(1080, 1920));
    EXPECT_EQ(LogIndexOf("UpdateScreenResolution:"), -1);
}

}  // namespace
}  // namespace Cadenzo

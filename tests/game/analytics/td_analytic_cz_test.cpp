#include "engine/core/clock.h"
#include "engine/core/time_zone.h"
#include "game/analytics/dovetrail_event.h"
#include "game/game_test_world.h"

#include <gtest/gtest.h>

namespace Cadenzo {
namespace {

// Holds plain events that a test invokes itself, so a show call needs no ad to be loaded or
// presented.
struct AdService final : IAdShowCallEvents {
    Engine::Event<const AdContext&> interstitial, rewarded;
    Engine::Event<const AdContext&>& OnInterstitialCallShowEvt() override { return interstitial; }
    Engine::Event<const AdContext&>& OnRewardedVideoCallShowEvt() override { return rewarded; }
};

// The fields stay writable after the facts have been handed over, so a test can turn a new player
// into a returning one in mid-launch. The join date is in Unix seconds, with 0 for not yet
// written.
struct Facts final : IPlayerAnalyticsFacts {
    bool newUser = true;
    std::int64_t joinDate = 0;
    bool IsNewUser() const override { return newUser; }
    std::int64_t JoinDate() const override { return joinDate; }
};

struct TDAnalyticCZTest : ::testing::Test {
    Engine::Testing::TestFolder data;
    Testing::LogCapture log;
    AdService ads;

    // The clock and time zone are set through static calls and would outlast the test. Resetting
    // them here also covers a test that a fatal assertion ends early.
    void TearDown() override {
        Engine::Clock::SetSource(nullptr);
        Engine::TimeZone::SetCurrent(nullptr);
    }

    // The ad service is set before activation, and two frames let the start routine read the
    // stored record. The pointer is to a fixture member, which outlives the launch made inside a
    // test.
    void StartComponent(Testing::Launch& launch) {
        auto& object = launch.Object("TD");
        object.AddComponent<TDAnalyticCZ>().SetAdService(&ads);
        object.SetActive(true);
        launch.Frames(2);
    }
    // Lines without the key are skipped, so the result lists the values sent for one property, in
    // sending order.
    static std::vector<std::int64_t> Values(const std::vector<Engine::Json>& lines, std::string_view key) {
        std::vector<std::int64_t> out;
        for (const auto& l : Testing::Named(lines, "user_set"))
            if (const auto* v = l.Find("params")->Find(key)) out.push_back(v->AsInt64());
        return out;
    }
};

TEST_F(TDAnalyticCZTest, ShowCallsAreCountedFromTheStoredValuesAcrossARestart) {
    {
        Testing::Launch launch(data.Path());
        StartComponent(launch);
        for (int i = 0; i < 3; ++i) ads.rewarded.Invoke(AdContext::Empty());
        ads.interstitial.Invoke(AdContext::Empty());
        launch.Quit();
    }
    {
        Testing::Launch launch(data.Path());
        StartComponent(launch);
        ads.rewarded.Invoke(AdContext::Empty());
        launch.Quit();
    }
    const auto product = Testing::ReadSink(data.Path() / "analytics", "product");
    // The first launch sends 1, 2 and 3; the second continues with 4 from the stored total. The
    // memory size goes out in the first launch only, the auto_track line in both.
    EXPECT_EQ(Values(product, "advCount"), (std::vector<std::int64_t>{1, 2, 3, 4}));
    EXPECT_EQ(Values(product, "adiCount"), (std::vector<std::int64_t>{1}));
    EXPECT_EQ(Values(product, "memoryRam").size(), 1u);  // once per install
    EXPECT_EQ(Testing::Named(product, "auto_track").size(), 2u);
}

TEST_F(TDAnalyticCZTest, APauseBeforeTheRecordIsReadKeepsTheStoredOne) {
    {
        Engine::Preferences prefs(data / "prefs.json");
        prefs.SetString(TDAnalyticCZ::TD_TRACKED_DATA_KEY,
                        R"({"TotalRewardedAds":3,"TotalInterstitialAds":7,"IsTrackedMemory":true})");
        ASSERT_TRUE(prefs.Save());
    }
    {
        Testing::Launch launch(data.Path());
        auto& object = launch.Object("TD");
        object.AddComponent<TDAnalyticCZ>().SetAdService(&ads);
        object.SetActive(true);
        launch.Quit();  // before the start routine has read the record
    }
    Testing::Launch launch(data.Path());
    StartComponent(launch);
    ads.interstitial.Invoke(AdContext::Empty());
    const auto product = launch.Product();
    // The stored 7 becomes 8. Had the early pause written an unread record over it, this would be
    // 1 and the memory size would be sent again.
    EXPECT_EQ(Values(product, "adiCount"), (std::vector<std::int64_t>{8}));
    EXPECT_TRUE(Values(product, "memoryRam").empty());
}

TEST_F(TDAnalyticCZTest, LifetimeWaitsForThePlayerDataAndCountsCalendarDays) {
    Engine::TimeZone::SetCurrent(Engine::TimeZone::Utc());
    Engine::Clock::Freeze(Engine::DateTime(2026, 12, 29, 0, 1, 0, 0, Engine::DateTimeKind::Utc));
    Testing::Launch launch(data.Path());
    StartComponent(launch);
    EXPECT_TRUE(Values(launch.Product(), "lt").empty());
    auto facts = std::make_shared<Facts>();
    // Joined at 23:59 and asked at 00:01 the next day: only two minutes apart, yet one calendar
    // day, where whole days of 24 hours would give 0.
    facts->joinDate = Engine::DateTime(2026, 12, 28, 23, 59, 0, 0, Engine::DateTimeKind::Utc).ToUnixSeconds();
    PlayerAnalyticsFacts::Set(facts);
    launch.Frames(2);
    EXPECT_EQ(Values(launch.Product(), "lt"), (std::vector<std::int64_t>{1}));
    EXPECT_TRUE(log.Has("Life Time: 1"));
    // A first launch that asks before the join date is written: 0 days, not the days since 1970.
    EXPECT_EQ(TDAnalyticCZ::DaysSinceJoin(0), 0);
    EXPECT_EQ(TDAnalyticCZ::DaysSinceJoin(Engine::Clock::UtcNow().ToUnixSeconds()), 0);
}

TEST_F(TDAnalyticCZTest, TheGuideStepWaitsForThePlayerDataAndGoesOutOnTheFirstLaunchOnly) {
    Testing::Launch launch(data.Path());
    DovetrailEvent::LogNuGuide(DovetrailEvent::NU_GUIDE_LOAD_BEGIN);
    launch.Frames(3);
    EXPECT_TRUE(launch.Product().empty());
    auto facts = std::make_shared<Facts>();
    PlayerAnalyticsFacts::Set(facts);
    launch.Frames(1);
    // The first guide step has gone out by now. From here the player is no longer new, so the end
    // step is dropped, while the ad failure below is still sent.
    facts->newUser = false;
    DovetrailEvent::LogNuGuide(DovetrailEvent::NU_GUIDE_GAME_END);
    launch.Frames(2);
    DovetrailEvent::LogAdInterShowFail("no fill", "result");
    // Read without another frame after the ad failure, which therefore has to be written at once
    // and not queued.
    const auto product = launch.Product();
    ASSERT_EQ(product.size(), 2u);
    EXPECT_EQ(product[0].Dump(), R"({"name":"nu_guide","params":{"step":"2"}})");
    EXPECT_EQ(product[1].Dump(),
              R"({"name":"ad_inter_show_fail","params":{"errorMessage":"no fill","adpositon":"result"}})");
    EXPECT_TRUE(launch.Events().empty());  // this schema never reaches the event service
}

}  // namespace
}  // namespace Cadenzo

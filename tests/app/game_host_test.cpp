/*
 * Checks what a host does to process-wide state: the random sequence, the device id, the
 * main-thread queue, the clock and the log switch. Each test builds its hosts off screen from the
 * fixture's options, and frames advance only when the test runs them. Because that state is
 * static, hosts live in inner scopes or loop bodies, and the tests reset what would carry over
 * into the next round.
 */
#include "app/game_host.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/platform/app_events.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "game/flow/main_thread.h"
#include "game/gm/gm_tool2.h"
#include "host_fixture.h"
#include "kit/debug_panel/gm_data_cacher.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

namespace Cadenzo {
namespace {

using GameHostTest = Testing::HostTest;

TEST_F(GameHostTest, SeedFixesTheRandomSequenceAndTheDeviceId) {
    std::string firstId;
    std::uint64_t firstDraw = 0;
    // The first 42 records the id and draw, the second must repeat them, and 43 must differ in
    // both.
    for (std::uint64_t seed : {42, 42, 43}) {
        Options options = DriverOptions();
        options.seed = seed;
        GameHost host(options, GameHost::Mode::Offscreen);
        const std::uint64_t draw = Engine::Random::Shared().NextUInt64();
        // The game's sequence is the seed's own, whatever the device id took.
        EXPECT_EQ(Engine::Random(seed).NextUInt64(), draw);
        const std::string id = Engine::Device::UniqueId();
        // 36 characters is the length of a UUID in its hyphenated text form.
        EXPECT_EQ(36u, id.size());
        if (seed == 42 && firstId.empty()) {
            firstId = id;
            firstDraw = draw;
        } else if (seed == 42) {
            EXPECT_EQ(firstId, id);
        } else {
            EXPECT_NE(firstId, id);
            EXPECT_NE(firstDraw, draw);
        }
        // The id is static state, so it is dropped before the next round's host brings its own
        // seed.
        Engine::Device::Reset();
    }
    EXPECT_FALSE(std::filesystem::exists(_dataDir / "device_id")) << "a seeded id must not be written";
}

// An outcome handed over from another thread (a rewarded video that pays for a song) is acted on in the next frame.
TEST_F(GameHostTest, ActionsHandedToTheMainThreadRunInTheNextFrame) {
    GameHost host(DriverOptions(), GameHost::Mode::Offscreen);
    std::string error;
    ASSERT_TRUE(host.Start(error)) << error;
    int ran = 0;
    // The join guarantees that the action has been handed over before the next check, so a count
    // of 0 there shows that handing over alone does not run it.
    std::thread([&] { MainThread::Do([&] { ++ran; }); }).join();
    EXPECT_EQ(0, ran);
    host.RunFrame(1.0 / 60);
    EXPECT_EQ(1, ran);
}

TEST_F(GameHostTest, OffScreenTheWallClockStartsAtNowAndMovesWithTheFrames) {
    {
        GameHost host(DriverOptions(), GameHost::Mode::Offscreen);
        EXPECT_EQ("2026-03-01T09:30:00Z", Engine::Clock::UtcNow().ToIso8601());
        std::string error;
        ASSERT_TRUE(host.Start(error)) << error;
        EXPECT_EQ("2026-03-01T09:30:00Z", Engine::Clock::UtcNow().ToIso8601()) << "start-up took virtual time";
        for (int i = 0; i < 30; ++i) ASSERT_TRUE(host.RunFrame(1.0 / 60));
        ASSERT_TRUE(host.RunFrame(2.0));  // a stall is a long frame, not lost time
        // 30 frames of 1/60 s make 0.5 s, and the 2 s stall brings it to 2.5 s; a clock that
        // capped long frames would fall short.
        EXPECT_NEAR(2.5, (Engine::Clock::UtcNow() - *DriverOptions().now).TotalSeconds(), 0.1);
    }
    // Without --now it starts at the real time; once the host is gone the system clock is back.
    const Engine::DateTime before = Engine::Clock::SystemUtcNow();
    {
        Options options = DriverOptions();
        options.now.reset();
        GameHost host(options, GameHost::Mode::Offscreen);
        // The host's clock must start between `before` and a minute later, which leaves room for
        // slow construction.
        EXPECT_LE(before, Engine::Clock::UtcNow());
        EXPECT_GT(before + Engine::TimeSpan::FromSeconds(60), Engine::Clock::UtcNow());
    }
    EXPECT_LE(before, Engine::Clock::UtcNow());
}

TEST_F(GameHostTest, TheLogGoesOffAfterStartUpUnlessKeptOrTheGMLoggerSwitchIsOn) {
    struct Case {
        bool keep;
        bool gmLogger;  // the panel shown at start with its stored logger switch on
        bool logOn;
    };
    for (const Case c : {Case{false, false, false}, Case{true, false, true}, Case{false, true, true}}) {
        Engine::AppEvents::Reset();
        // The previous case may have left the log off, so each starts with it on, and a log found
        // off below was switched off by this case's host.
        Engine::Log::SetEnabled(true);
        // Each case has its own store, gm_00, gm_10 and gm_01, so a switch stored for one cannot
        // turn up in another.
        Engine::Preferences gmStore(_dataDir / ("gm_" + std::to_string(c.keep) + std::to_string(c.gmLogger)));
        if (c.gmLogger) {
            gmStore.SetInt(GMTool2::kCacheShowKey, 1);
            gmStore.SetString(GameKit::GM::GMDataCacher::LOCAL_CACHE_DATA, R"({"isShowLogUI":true})");
        }
        // Set before the host is built, so that start-up already finds the stored switch.
        GameKit::GM::SetGMPreferences(&gmStore);
        Options options = DriverOptions();
        options.keepLog = c.keep;
        {
            GameHost host(options, GameHost::Mode::Offscreen);
            std::string error;
            ASSERT_TRUE(host.Start(error)) << error;
            EXPECT_EQ(c.logOn, Engine::Log::IsEnabled()) << "--log " << c.keep << ", GM logger " << c.gmLogger;
            ASSERT_TRUE(host.RunFrame(1.0 / 60));
            EXPECT_EQ(c.logOn, Engine::Log::IsEnabled());
        }
        // The store is local to this pass, so the global pointer is cleared before it goes, and
        // after the host that used it has gone.
        GameKit::GM::SetGMPreferences(nullptr);
    }
}

}  // namespace
}  // namespace Cadenzo

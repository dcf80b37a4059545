#include "app/game_host.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/platform/app_events.h"
#include "engine/platform/device.h"
#include "game/flow/main_thread.h"
#include "host_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

namespace Cadenzo {
namespace {

using GameHostTest = Testing::HostTest;

TEST_F(GameHostTest, SeedFixesTheRandomSequenceAndTheDeviceId) {
    std::string firstId;
    std::uint64_t firstDraw = 0;
    for (std::uint64_t seed : {42, 42, 43}) {
        Options options = DriverOptions();
        options.seed = seed;
        GameHost host(options, GameHost::Mode::Offscreen);
        const std::uint64_t draw = Engine::Random::Shared().NextUInt64();
        // The game's sequence is the seed's own, whatever the device id took.
        EXPECT_EQ(Engine::Random(seed).NextUInt64(), draw);
        const std::string id = Engine::Device::UniqueId();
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
        EXPECT_NEAR(2.5, (Engine::Clock::UtcNow() - *DriverOptions().now).TotalSeconds(), 0.1);
    }
    // Without --now it starts at the real time; once the host is gone the system clock is back.
    const Engine::DateTime before = Engine::Clock::SystemUtcNow();
    {
        Options options = DriverOptions();
        options.now.reset();
        GameHost host(options, GameHost::Mode::Offscreen);
        EXPECT_LE(before, Engine::Clock::UtcNow());
        EXPECT_GT(before + Engine::TimeSpan::FromSeconds(60), Engine::Clock::UtcNow());
    }
    EXPECT_LE(before, Engine::Clock::UtcNow());
}

TEST_F(GameHostTest, TheLogGoesOffAfterStartUpUnlessKept) {
    for (bool keep : {false, true}) {
        Engine::AppEvents::Reset();
        Engine::Log::SetEnabled(true);
        Options options = DriverOptions();
        options.keepLog = keep;
        GameHost host(options, GameHost::Mode::Offscreen);
        std::string error;
        ASSERT_TRUE(host.Start(error)) << error;
        EXPECT_EQ(keep, Engine::Log::IsEnabled()) << "--log " << keep;
        ASSERT_TRUE(host.RunFrame(1.0 / 60));
        EXPECT_EQ(keep, Engine::Log::IsEnabled());
    }
}

}  // namespace
}  // namespace Cadenzo

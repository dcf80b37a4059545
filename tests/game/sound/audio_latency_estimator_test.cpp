/*
 * Drives the latency probe by hand, with no sound device: each test fills in the probe's public
 * fields, calls OnAudioFilterRead itself with a buffer of samples and reads the result through the
 * static Measured and GetEstimatedLatencySeconds. That result is shared by the whole process, so
 * the fixture resets it around each test and the loops reset it before each new probe. The second
 * test makes the callback on another thread, first against a spinning reader, then against the
 * frame loop that runs the probe's start step.
 */
#include "game/sound/audio_latency_estimator.h"

#include "engine/scene/runtime.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace Cadenzo {
namespace {

struct ProbeFixture : ::testing::Test {
    void SetUp() override { AudioLatencyEstimator::ResetForTests(); }
    void TearDown() override { AudioLatencyEstimator::ResetForTests(); }
};

TEST_F(ProbeFixture, TheFirstPositiveSampleClosesTheMeasurementWithAClampedEstimate) {
    // The first buffer must leave the measurement open although it holds 0.0005, and 0.002 must
    // close it, so the threshold lies between the two.
    std::vector<float> negative{0, -0.5f, -1, 0.0005f}, loud{0, 0.002f};
    // The estimate is now - requested plus bufferLength * numBuffers / rate, held to 0..1. Row
    // one: 0.25 + 960 / 48000 = 0.27. Row two: 4.02 is cut to 1. Row three: -0.98 is raised to 0.
    struct Case {
        double now, requested;
        int rate;
        float expected;
    } cases[] = {{1.25, 1.0, 48000, 0.27f}, {5, 1, 48000, 1}, {0, 1, 48000, 0}, {1.25, 1.0, 0, 0.25f}};
    for (auto c : cases) {
        AudioLatencyEstimator::ResetForTests();
        AudioLatencyEstimator probe;
        probe.playRequestTime = c.requested;
        probe.bufferLength = 480;
        probe.numBuffers = 2;
        probe.sampleRate = c.rate;  // 0: no buffer term rather than 0 / 0
        probe.dspClock = [now = c.now] { return now; };
        probe.OnAudioFilterRead(negative, 2);
        EXPECT_FALSE(AudioLatencyEstimator::Measured());
        probe.OnAudioFilterRead(loud, 2);
        EXPECT_TRUE(AudioLatencyEstimator::Measured());
        EXPECT_FLOAT_EQ(AudioLatencyEstimator::GetEstimatedLatencySeconds(), c.expected) << c.now << " " << c.rate;
    }
}

TEST_F(ProbeFixture, AReaderThatSeesTheFlagReadsTheEstimateAndTheStartStepHasTheLastWord) {
    std::vector<float> loud{0.5f, 0.5f};
    for (int round = 0; round < 300; ++round) {
        AudioLatencyEstimator::ResetForTests();
        AudioLatencyEstimator probe;
        probe.sampleRate = 48000;
        probe.bufferLength = 24000;
        probe.numBuffers = 1;  // 0.5 s
        probe.dspClock = [] { return 0.0; };
        std::atomic<bool> go{false};
        float seen = -1;
        std::thread reader([&] {
            // Spins without sleeping, so the read follows the flag as closely as it can; an
            // estimate stored after the flag could then be missed.
            while (!AudioLatencyEstimator::Measured()) {
            }
            seen = AudioLatencyEstimator::GetEstimatedLatencySeconds();
        });
        std::thread audio([&] {
            while (!go) {
            }
            probe.OnAudioFilterRead(loud, 2);
        });
        go = true;
        audio.join();
        reader.join();
        EXPECT_FLOAT_EQ(seen, 0.5f);
    }

    // The start step racing the callback: whichever claims first, 0 is what stays.
    Engine::Runtime runtime;
    runtime.Scenes().Register("Main", [](Engine::Scene&) {});
    runtime.Scenes().LoadSceneAsync("Main");
    runtime.RunFrame(1.0 / 60);
    runtime.RunFrame(1.0 / 60);
    for (int round = 0; round < 100; ++round) {
        AudioLatencyEstimator::ResetForTests();
        auto& object = runtime.Scenes().ActiveScene()->CreateObject("Probe");
        auto& probe = object.AddComponent<AudioLatencyEstimator>();
        probe.sampleRate = 48000;
        probe.bufferLength = 24000;
        probe.numBuffers = 1;
        std::atomic<bool> stop{false};
        std::thread audio([&] {
            while (!stop && !AudioLatencyEstimator::Measured()) probe.OnAudioFilterRead(loud, 2);
        });
        runtime.RunFrame(1.0 / 60);  // the start step closes at the end of this frame
        stop = true;
        audio.join();
        EXPECT_TRUE(AudioLatencyEstimator::Measured());
        EXPECT_EQ(AudioLatencyEstimator::GetEstimatedLatencySeconds(), 0.0f);
        // A callback after both sides have finished must not replace the 0.
        probe.OnAudioFilterRead(loud, 2);
        EXPECT_EQ(AudioLatencyEstimator::GetEstimatedLatencySeconds(), 0.0f);
        // The audio thread uses the probe by reference, so it has to be joined before the object
        // is destroyed.
        Engine::Destroy(&object);
        runtime.RunFrame(1.0 / 60);
    }
    runtime.Shutdown();
}

}  // namespace
}  // namespace Cadenzo

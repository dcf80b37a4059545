/*
 * Measures FrameLimiter against the real clock: its spacing, its processor use, its recovery after
 * a late frame, and a target of zero.
 */
#include "engine/platform/frame_limiter.h"

#include <gtest/gtest.h>

#include <time.h>

namespace Engine {
namespace {

// Processor time stands still while the process sleeps, so comparing it with wall time exposes a
// busy wait.
double CpuSeconds() {
    timespec now{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

TEST(FrameLimiter, SleepsToTheTargetRateWithoutSpinning) {
    FrameLimiter limiter(100);
    const double start = Platform::MonotonicSeconds(), cpuStart = CpuSeconds();
    limiter.Wait();
    for (int i = 0; i < 20; ++i) limiter.Wait();
    const double wall = Platform::MonotonicSeconds() - start, cpu = CpuSeconds() - cpuStart;
    // Twenty waits of 10 ms make 0.2 s, less 1 ms of tolerance.
    EXPECT_GE(wall, 0.199);
    EXPECT_LT(cpu, wall / 4) << "the limiter spins instead of sleeping";
}

TEST(FrameLimiter, ALateFrameDoesNotCauseABurstAndNoTargetMeansNoWait) {
    FrameLimiter limiter(100);
    limiter.Wait();
    timespec pause{0, 50'000'000};
    ::nanosleep(&pause, nullptr);  // five frames late
    limiter.Wait();
    // Timing starts after the wait that absorbed the delay. A limiter that caught up on missed
    // frames would return from the next one at once.
    const double start = Platform::MonotonicSeconds();
    limiter.Wait();
    EXPECT_GE(Platform::MonotonicSeconds() - start, 0.009) << "frames after a late one keep their spacing";

    FrameLimiter unlimited(0);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(0, unlimited.Wait());
}

}  // namespace
}  // namespace Engine

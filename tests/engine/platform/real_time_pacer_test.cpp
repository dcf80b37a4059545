#include "engine/platform/real_time_pacer.h"

#include "engine/platform/frame_limiter.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(RealTimePacer, HoldsVirtualTimeToRealTimeOnlyWhileAsked) {
    RealTimePacer pacer;
    double start = Platform::MonotonicSeconds();
    for (int i = 0; i < 100; ++i) pacer.BeforeFrame(1.0, false);
    // Bounds above are loose: a loaded machine may be slow, but never by the hundred seconds a sleep would take.
    EXPECT_LT(Platform::MonotonicSeconds() - start, 1.0) << "a hundred free seconds must take no real time";

    // The hold begins afresh: the free stretch before it is not owed, every held frame is.
    start = Platform::MonotonicSeconds();
    for (int i = 0; i < 10; ++i) pacer.BeforeFrame(0.02, true);
    const double held = Platform::MonotonicSeconds() - start;
    EXPECT_GE(held, 0.2 - 1e-3);
    EXPECT_LT(held, 2.0);

    // One stalled frame while held lasts as long as it says; ending the hold lets the next run free.
    start = Platform::MonotonicSeconds();
    pacer.BeforeFrame(0.1, true);
    EXPECT_GE(Platform::MonotonicSeconds() - start, 0.1 - 1e-3);
    start = Platform::MonotonicSeconds();
    EXPECT_EQ(0, pacer.BeforeFrame(30, false));
    EXPECT_LT(Platform::MonotonicSeconds() - start, 1.0);
}

}  // namespace
}  // namespace Engine

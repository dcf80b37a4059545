/*
 * Sleeps before a frame when the virtual time run under a hold is ahead of the monotonic clock.
 */
#include "engine/platform/real_time_pacer.h"

#include "engine/platform/frame_limiter.h"

#include <chrono>
#include <thread>

namespace Engine {

double RealTimePacer::BeforeFrame(double seconds, bool hold) {
    if (!hold) {
        _holding = false;
        return 0;
    }
    const double now = Platform::MonotonicSeconds();
    if (!_holding) {
        _holding = true;
        _start = now;
        _virtual = 0;
    }
    if (seconds > 0) _virtual += seconds;
    // With frames of 0.1 s the first call sleeps 0.1 s; after 0.02 s of work the second sleeps 0.2
    // - 0.12 = 0.08 s.
    const double wait = _start + _virtual - now;
    if (wait <= 0) return 0;
    std::this_thread::sleep_for(std::chrono::duration<double>(wait));
    return wait;
}

}  // namespace Engine

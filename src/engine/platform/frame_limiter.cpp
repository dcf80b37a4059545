/*
 * Paces a loop against an absolute due time on the monotonic clock: Wait sleeps until that time,
 * then moves it on by one period, so work done between calls shortens the sleep.
 */
#include "engine/platform/frame_limiter.h"

#include <cerrno>
#include <cmath>

#include <time.h>

namespace Engine {

double Platform::MonotonicSeconds() {
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

namespace {

void SleepUntil(double deadline) {
    const double seconds = std::floor(deadline);
    timespec until{static_cast<time_t>(seconds), static_cast<long>((deadline - seconds) * 1e9)};
    if (until.tv_nsec >= 1000000000L) until.tv_nsec = 999999999L;
    // A signal can end the sleep early; the deadline is absolute, so the same value is simply
    // passed again.
    while (::clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) == EINTR) {
    }
}

}  // namespace

FrameLimiter::FrameLimiter(double framesPerSecond) { SetTarget(framesPerSecond); }

void FrameLimiter::SetTarget(double framesPerSecond) {
    _fps = framesPerSecond > 0 && std::isfinite(framesPerSecond) ? framesPerSecond : 0;
    _next = -1;
}

double FrameLimiter::Wait() {
    const double now = Platform::MonotonicSeconds();
    if (_fps <= 0) return 0;
    const double period = 1.0 / _fps;
    // At 50 fps and due at 10.00, a call at 10.015 returns unslept and the next is due at 10.02; a
    // call at 10.03 restarts at 10.05.
    if (_next < 0 || now >= _next + period) {
        // First frame, or more than a whole frame late: start counting from now.
        _next = now + period;
        return 0;
    }
    double slept = 0;
    if (now < _next) {
        SleepUntil(_next);
        slept = Platform::MonotonicSeconds() - now;
    }
    _next += period;
    return slept;
}

}  // namespace Engine

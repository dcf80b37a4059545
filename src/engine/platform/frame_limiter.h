#pragma once

namespace Engine {

namespace Platform {
/// Seconds on a clock that never goes back and ignores changes to the wall clock; its zero is arbitrary.
double MonotonicSeconds();
}  // namespace Platform

/// Holds the frame loop to a target rate by sleeping (never spinning) until the next frame is due. A frame that
/// runs late starts a new schedule instead of being followed by a burst of short ones.
class FrameLimiter final {
public:
    /// `framesPerSecond` 0 or less means no limit.
    explicit FrameLimiter(double framesPerSecond = 60);

    void SetTarget(double framesPerSecond);
    double Target() const { return _fps; }

    /// Sleeps until the next frame is due; returns the seconds slept.
    double Wait();

private:
    double _fps = 60;
    double _next = -1;  ///< monotonic seconds at which the next frame is due; negative before the first
};

}  // namespace Engine

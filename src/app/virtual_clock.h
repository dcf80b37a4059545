#pragma once

#include "engine/core/date_time.h"

#include <atomic>
#include <cstdint>
#include <memory>

namespace Cadenzo {

/// The driver's wall clock: it reads `start` and then moves only with the frames the game runs, so that a scenario
/// gives the same dates on every run and `wait 86400` is a day later. While it lives it is Engine::Clock's source.
class VirtualClock final {
public:
    explicit VirtualClock(Engine::DateTime start);
    ~VirtualClock();
    VirtualClock(const VirtualClock&) = delete;
    VirtualClock& operator=(const VirtualClock&) = delete;

    /// Moves the clock on by `seconds` of frame time (negative values are ignored).
    void Advance(double seconds);
    Engine::DateTime Now() const;

private:
    Engine::DateTime _start;
    double _seconds = 0;  ///< kept in full so that many short frames add up without rounding
    // Read by whichever thread asks the clock (the web thread does, for dates in headers).
    std::shared_ptr<std::atomic<std::int64_t>> _elapsedTicks = std::make_shared<std::atomic<std::int64_t>>(0);
};

}  // namespace Cadenzo

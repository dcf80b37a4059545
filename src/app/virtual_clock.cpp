/*
 * Turns frame seconds into wall time: Advance sums them and publishes the total as ticks, which
 * count from the UTC start.
 */
#include "app/virtual_clock.h"

#include "engine/core/clock.h"

namespace Cadenzo {

VirtualClock::VirtualClock(Engine::DateTime start) : _start(start.WithKind(Engine::DateTimeKind::Utc)) {
    // The callback owns a share of the counter, so it never depends on this object's memory.
    Engine::Clock::StartAt(_start, [elapsed = _elapsedTicks] { return Engine::TimeSpan(elapsed->load()); });
}

VirtualClock::~VirtualClock() { Engine::Clock::SetSource(nullptr); }

void VirtualClock::Advance(double seconds) {
    // Written as a negation so that NaN is rejected too.
    if (!(seconds > 0)) return;
    _seconds += seconds;
    _elapsedTicks->store(Engine::TimeSpan::FromSeconds(_seconds).Ticks());
}

Engine::DateTime VirtualClock::Now() const { return _start + Engine::TimeSpan(_elapsedTicks->load()); }

}  // namespace Cadenzo

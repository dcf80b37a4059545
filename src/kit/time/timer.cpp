/*
 * Passes both reads straight to the engine clock and keeps no state.
 */
#include "kit/time/timer.h"

#include "engine/core/clock.h"

namespace GameKit {

Engine::DateTime Timer::CurrentLocalTime() { return Engine::Clock::Now(); }
Engine::DateTime Timer::CurrentUtcTime() { return Engine::Clock::UtcNow(); }

}  // namespace GameKit

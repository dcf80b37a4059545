#pragma once

#include "engine/core/date_time.h"

namespace GameKit {

/// The current time, read through the engine's replaceable clock and time zone.
class Timer final {
public:
    /// Kind Local.
    static Engine::DateTime CurrentLocalTime();
    /// Kind Utc.
    static Engine::DateTime CurrentUtcTime();

private:
    Timer() = delete;
};

}  // namespace GameKit

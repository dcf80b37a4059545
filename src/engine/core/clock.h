#pragma once

#include "engine/core/date_time.h"

#include <functional>

namespace Engine {

/// The wall clock. Everything that asks for "now" asks here, so tests and the driver can fix or shift it.
/// Any thread may read it; a source is called on the reading thread.
class Clock final {
public:
    using Source = std::function<DateTime()>;

    /// Universal time (kind Utc) from the current source.
    static DateTime UtcNow();
    /// Local time (kind Local) through TimeZone::Current().
    static DateTime Now();
    /// The operating system's clock, whatever the source.
    static DateTime SystemUtcNow();

    /// Replaces the source (it must return UTC); nullptr restores the system clock.
    static void SetSource(Source source);
    /// A clock that stands still at `utc`.
    static void Freeze(DateTime utc);
    /// A clock that reads `utc` now and then advances with real time.
    static void StartAt(DateTime utc);
    /// A clock that reads `utc` plus whatever `elapsed` returns, for a virtual time line (the driver's frames).
    static void StartAt(DateTime utc, std::function<TimeSpan()> elapsed);

private:
    Clock() = delete;
};

}  // namespace Engine

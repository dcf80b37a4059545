#pragma once

#include "engine/core/date_time.h"

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

/// How a place's clocks relate to universal time. Implementations answer the offset at a UTC instant; the
/// conversion back from local time is shared: a local time that falls in a gap (clocks jump forward) is read with
/// the offset in force before the gap, so it lands after the jump by the gap's length; a local time that occurs
/// twice (clocks fall back) is read as the later occurrence, the one after the change.
class TimeZone {
public:
    virtual ~TimeZone() = default;

    /// Local time minus universal time at the UTC instant `utc` (its kind is ignored).
    virtual TimeSpan UtcOffset(DateTime utc) const = 0;
    /// A name for logs: "Europe/Berlin", "UTC+01:00", "local".
    virtual std::string Name() const = 0;

    /// The UTC instant (kind Utc) of the local wall-clock time `local` (its kind is ignored).
    DateTime ToUtc(DateTime local) const;
    /// The local wall-clock time (kind Local) of the instant `utc`.
    DateTime ToLocal(DateTime utc) const;

    /// The zone that DateTime::ToLocalTime and Clock::Now use: the system's zone until set. Safe to call from any
    /// thread; a caller keeps the zone it got even if it is replaced meanwhile.
    static std::shared_ptr<const TimeZone> Current();
    /// Replaces the current zone; nullptr restores the system's.
    static void SetCurrent(std::shared_ptr<const TimeZone> zone);

    /// The operating system's zone (localtime_r, honouring TZ as it was when created).
    static std::shared_ptr<const TimeZone> System();
    static std::shared_ptr<const TimeZone> Utc();
    static std::shared_ptr<const TimeZone> Fixed(TimeSpan offset);
    /// Reads a zone such as "Europe/Berlin" from the system's zone database (TZDIR, else /usr/share/zoneinfo).
    /// Returns nullptr, with the reason in `error` when given, for an unknown or malformed zone.
    static std::shared_ptr<const TimeZone> FromDatabase(std::string_view name, std::string* error = nullptr);
    /// Reads a zone from the bytes of a TZif file (versions 1 to 4, including the rule for times after its table).
    static std::shared_ptr<const TimeZone> FromTzif(std::string_view bytes, std::string name,
                                                    std::string* error = nullptr);
};

}  // namespace Engine

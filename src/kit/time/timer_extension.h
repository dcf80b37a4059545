#pragma once

#include "engine/core/date_time.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace GameKit {

/// Calendar arithmetic for the daily and weekly rules. Weeks begin on Monday. Local conversions go through
/// Engine::TimeZone::Current().
class TimerExtension final {
public:
    /// Whole seconds since 1970-01-01 UTC of the value converted to UTC, the fraction cut toward zero.
    static std::int64_t ToEpoch(Engine::DateTime dateTime);
    /// Kind Utc; seconds beyond the calendar's range clamp to its first or last instant.
    static Engine::DateTime FromEpochToUtcDateTime(std::int64_t epoch);
    /// The same instant as local time.
    static Engine::DateTime FromEpochToLocalDateTime(std::int64_t epoch);

    /// Dates only, both ends inclusive: the date of `dateTime` is on or after that of `startDate` and, when given,
    /// on or before that of `endDate`.
    static bool IsInRange(Engine::DateTime dateTime, Engine::DateTime startDate,
                          std::optional<Engine::DateTime> endDate = std::nullopt);

    /// The date part, relabelled Utc or Local (the clock value is not converted).
    static Engine::DateTime GetStartOfDay(Engine::DateTime dateTime, bool isUtc);
    /// 23:59:59 of the same day (one second before midnight), same kind.
    static Engine::DateTime GetEndOfDay(Engine::DateTime dateTime);
    /// Monday 00:00 of the value's week, relabelled as GetStartOfDay.
    static Engine::DateTime GetStartOfWeek(Engine::DateTime date, bool isUtc);
    /// The last tick of Sunday of the value's week, relabelled as GetStartOfDay.
    static Engine::DateTime GetEndOfWeek(Engine::DateTime date, bool isUtc);
    /// From the value to the next midnight of its own date.
    static Engine::TimeSpan GetEndOfDayTimeSpan(Engine::DateTime dateTime);
    /// Real time from the instant `utcNow` to the next local midnight, across a daylight-saving change too (a day
    /// of 23 or 25 hours); always more than zero.
    static Engine::TimeSpan GetTimeToNextLocalMidnight(Engine::DateTime utcNow);

    /// Whole local days from the date of `other` to the date of `dateTime`.
    static int DayDiff(Engine::DateTime dateTime, Engine::DateTime other);
    /// Same calendar day, both seen in UTC when `isUtc`, else in local time.
    static bool IsSameDay(Engine::DateTime dateTime, Engine::DateTime other, bool isUtc);
    /// Same week, that is the same Monday, both seen in UTC when `isUtc`, else in local time. The New Year week
    /// is one week whichever year its days fall in.
    static bool IsSameWeek(Engine::DateTime dateTime, Engine::DateTime other, bool isUtc);

    /// The ISO 8601 week of the date as (week-numbering year, week 1..53): Friday 2021-01-01 is (2020, 53),
    /// Monday 2025-12-29 is (2026, 1). Two dates have the same pair exactly when they share a Monday.
    static std::pair<int, int> GetIsoWeekAndYear(Engine::DateTime date);

    /// Count-down text: "1h 05m" from one hour up (hours may pass 24), else "05m 09s". A negative span reads as
    /// zero, "00m 00s".
    static std::string TimeSpanToString(Engine::TimeSpan timeSpan);

private:
    TimerExtension() = delete;
};

}  // namespace GameKit

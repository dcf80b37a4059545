#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// A length of time in 100-nanosecond ticks.
class TimeSpan final {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : _ticks(ticks) {}

    static constexpr TimeSpan FromDays(double d) { return TimeSpan(Round(d * TicksPerDay)); }
    static constexpr TimeSpan FromHours(double h) { return TimeSpan(Round(h * TicksPerHour)); }
    static constexpr TimeSpan FromMinutes(double m) { return TimeSpan(Round(m * TicksPerMinute)); }
    static constexpr TimeSpan FromSeconds(double s) { return TimeSpan(Round(s * TicksPerSecond)); }
    static constexpr TimeSpan FromMilliseconds(double ms) { return TimeSpan(Round(ms * TicksPerMillisecond)); }

    constexpr std::int64_t Ticks() const { return _ticks; }
    constexpr double TotalSeconds() const { return double(_ticks) / TicksPerSecond; }

    constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(_ticks + o._ticks); }
    constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(_ticks - o._ticks); }
    constexpr TimeSpan operator-() const { return TimeSpan(-_ticks); }
    constexpr TimeSpan& operator+=(TimeSpan o) { return _ticks += o._ticks, *this; }
    constexpr TimeSpan& operator-=(TimeSpan o) { return _ticks -= o._ticks, *this; }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    static constexpr std::int64_t Round(double t) { return std::int64_t(t < 0 ? t - 0.5 : t + 0.5); }
    std::int64_t _ticks = 0;
};

enum class DateTimeKind { Unspecified, Utc, Local };

/// Sunday is 0, as the calendar APIs of most runtimes count.
enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A point on the proleptic Gregorian calendar: ticks of 100 ns since 0001-01-01 00:00:00, with a kind that says
/// whether it is universal time, local time (through TimeZone::Current) or unspecified. Comparisons look at the
/// ticks only, as the kinds of compared values are expected to agree.
class DateTime final {
public:
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;  ///< 9999-12-31 23:59:59.9999999
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

    constexpr DateTime() = default;
    constexpr explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
        : _ticks(ticks), _kind(kind) {}
    /// Fields out of range (month 13, day 31 in April, ...) give nullopt through TryFrom; this constructor clamps
    /// nothing and expects valid parts.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);
    static std::optional<DateTime> TryFrom(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                                           int millisecond = 0, DateTimeKind kind = DateTimeKind::Unspecified);

    static constexpr DateTime MinValue() { return DateTime(0); }
    static constexpr DateTime MaxValue() { return DateTime(MaxTicks); }

    constexpr std::int64_t Ticks() const { return _ticks; }
    constexpr DateTimeKind Kind() const { return _kind; }
    constexpr DateTime WithKind(DateTimeKind kind) const { return DateTime(_ticks, kind); }

    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;
    int Hour() const { return int(_ticks / TimeSpan::TicksPerHour % 24); }
    int Minute() const { return int(_ticks / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return int(_ticks / TimeSpan::TicksPerSecond % 60); }
    int Millisecond() const { return int(_ticks / TimeSpan::TicksPerMillisecond % 1000); }
    DayOfWeek GetDayOfWeek() const { return DayOfWeek((_ticks / TimeSpan::TicksPerDay + 1) % 7); }
    /// Midnight at the start of the same day, same kind.
    DateTime Date() const { return DateTime(_ticks - _ticks % TimeSpan::TicksPerDay, _kind); }
    TimeSpan TimeOfDay() const { return TimeSpan(_ticks % TimeSpan::TicksPerDay); }

    /// ISO 8601 week (1..53): weeks start on Monday; week 1 holds the year's first Thursday.
    int IsoWeek() const;
    /// The year the ISO week belongs to: 2027-01-01 is in week 53 of 2026.
    int IsoWeekYear() const;

    static bool IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }
    /// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
    static constexpr std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
        y -= m <= 2;
        const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
        const unsigned yoe = unsigned(y - era * 400);
        const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
        const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
        return era * 146097 + std::int64_t(doe) - 719468;
    }
    static int DaysInMonth(int year, int month);

    DateTime Add(TimeSpan span) const { return DateTime(_ticks + span.Ticks(), _kind); }
    DateTime AddDays(double days) const { return Add(TimeSpan::FromDays(days)); }
    DateTime AddHours(double hours) const { return Add(TimeSpan::FromHours(hours)); }
    DateTime AddMinutes(double minutes) const { return Add(TimeSpan::FromMinutes(minutes)); }
    DateTime AddSeconds(double seconds) const { return Add(TimeSpan::FromSeconds(seconds)); }
    /// Calendar months; the day is clamped to the target month's length (Jan 31 + 1 month = Feb 28/29).
    DateTime AddMonths(int months) const;

    DateTime operator+(TimeSpan s) const { return Add(s); }
    DateTime operator-(TimeSpan s) const { return Add(-s); }
    TimeSpan operator-(DateTime o) const { return TimeSpan(_ticks - o._ticks); }
    bool operator==(const DateTime& o) const { return _ticks == o._ticks; }
    auto operator<=>(const DateTime& o) const { return _ticks <=> o._ticks; }

    /// Seconds since 1970-01-01 UTC, rounded towards negative infinity. Local and unspecified values are
    /// taken as they are (as if they were UTC): convert first when that matters.
    std::int64_t ToUnixSeconds() const;
    std::int64_t ToUnixMilliseconds() const;
    static DateTime FromUnixSeconds(std::int64_t seconds);
    static DateTime FromUnixMilliseconds(std::int64_t milliseconds);

    /// Through TimeZone::Current(). A UTC value stays; local and unspecified ones are read as local time.
    DateTime ToUniversalTime() const;
    /// A local value stays; UTC and unspecified ones are read as UTC.
    DateTime ToLocalTime() const;

    /// "2026-12-29T10:00:00Z" for UTC, "2026-12-29T11:00:00+01:00" for local time (its current-zone offset),
    /// no suffix for unspecified. Fractions of a second appear only when non-zero, without trailing zeros.
    std::string ToIso8601() const;
    /// Reads "YYYY-MM-DD", "YYYY-MM-DDThh:mm[:ss[.fffffff]]" with an optional "Z" or "+hh:mm"/"-hhmm" suffix
    /// ('T' may be a space). With a suffix the result is UTC; without one it is unspecified.
    static std::optional<DateTime> ParseIso8601(std::string_view text);

    /// "Tue, 29 Dec 2026 10:00:00 GMT", from the value read as UTC (local values are converted first).
    std::string ToRfc1123() const;
    /// Reads the form above ("GMT", "UTC" or "+0000" as the zone); the weekday must match the date. UTC result.
    static std::optional<DateTime> ParseRfc1123(std::string_view text);

private:
    std::int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};

}  // namespace Engine

/*
 * Answers calendar questions by arithmetic on the values passed in and keeps no state. The start,
 * end and same-week answers rest on one helper that steps back to Monday, so they agree on where a
 * week begins. GetStartOfDay and GetStartOfWeek only relabel the kind, while IsSameDay, IsSameWeek
 * and DayDiff convert their inputs first. A caller of the first two must therefore pass a value
 * already in the wanted zone.
 */
#include "kit/time/timer_extension.h"

#include "engine/core/time_zone.h"

#include <fmt/format.h>
#include <algorithm>

namespace GameKit {

using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::TimeSpan;

namespace {

DateTimeKind KindOf(bool isUtc) { return isUtc ? DateTimeKind::Utc : DateTimeKind::Local; }

DateTime Seen(DateTime value, bool isUtc) { return isUtc ? value.ToUniversalTime() : value.ToLocalTime(); }

DateTime MondayOf(DateTime date) {
    // Days run from Sunday as 0, so the shift by 6 makes Monday 0 and Sunday (0 + 6) % 7 = 6 days
    // back.
    const int sinceMonday = (int(date.GetDayOfWeek()) + 6) % 7;
    return DateTime(date.Date().Ticks() - sinceMonday * TimeSpan::TicksPerDay, date.Kind());
}

}  // namespace

std::int64_t TimerExtension::ToEpoch(DateTime dateTime) {
    // Integer division cuts toward zero, as the count of whole seconds should.
    return (dateTime.ToUniversalTime().Ticks() - DateTime::UnixEpochTicks) / TimeSpan::TicksPerSecond;
}

DateTime TimerExtension::FromEpochToUtcDateTime(std::int64_t epoch) {
    constexpr std::int64_t minEpoch = -DateTime::UnixEpochTicks / TimeSpan::TicksPerSecond;
    constexpr std::int64_t maxEpoch = (DateTime::MaxTicks - DateTime::UnixEpochTicks) / TimeSpan::TicksPerSecond;
    // Both bounds are tested before the multiplication below, which could otherwise overflow for a
    // huge count of seconds.
    if (epoch <= minEpoch) return DateTime(0, DateTimeKind::Utc);
    if (epoch > maxEpoch) return DateTime(DateTime::MaxTicks, DateTimeKind::Utc);
    return DateTime(DateTime::UnixEpochTicks + epoch * TimeSpan::TicksPerSecond, DateTimeKind::Utc);
}

DateTime TimerExtension::FromEpochToLocalDateTime(std::int64_t epoch) {
    return FromEpochToUtcDateTime(epoch).ToLocalTime();
}

bool TimerExtension::IsInRange(DateTime dateTime, DateTime startDate, std::optional<DateTime> endDate) {
    const DateTime date = dateTime.Date();
    if (date < startDate.Date()) return false;
    return !endDate || date <= endDate->Date();
}

DateTime TimerExtension::GetStartOfDay(DateTime dateTime, bool isUtc) {
    return dateTime.Date().WithKind(KindOf(isUtc));
}

DateTime TimerExtension::GetEndOfDay(DateTime dateTime) {
    return dateTime.Date().Add(TimeSpan(TimeSpan::TicksPerDay - TimeSpan::TicksPerSecond));
}

DateTime TimerExtension::GetStartOfWeek(DateTime date, bool isUtc) { return MondayOf(date).WithKind(KindOf(isUtc)); }

DateTime TimerExtension::GetEndOfWeek(DateTime date, bool isUtc) {
    // One tick short of seven days, so the very next tick is the start of the following week.
    return GetStartOfWeek(date, isUtc).Add(TimeSpan(7 * TimeSpan::TicksPerDay - 1));
}

TimeSpan TimerExtension::GetEndOfDayTimeSpan(DateTime dateTime) {
    // At exactly 00:00 this gives a full day, not zero.
    return dateTime.Date().Add(TimeSpan(TimeSpan::TicksPerDay)) - dateTime;
}

TimeSpan TimerExtension::GetTimeToNextLocalMidnight(DateTime utcNow) {
    const auto zone = Engine::TimeZone::Current();
    const DateTime utc = utcNow.ToUniversalTime();
    // Midnight is picked on the local calendar but subtracted in UTC, so at the start of a 23-hour
    // day the wait is 23 hours.
    const DateTime nextMidnight = zone->ToUtc(zone->ToLocal(utc).Date().AddDays(1));
    // The floor of one tick keeps the result above zero even if the converted midnight is not
    // later than the input.
    return std::max(nextMidnight - utc, TimeSpan(1));
}

int TimerExtension::DayDiff(DateTime dateTime, DateTime other) {
    // Times are dropped before subtracting: from 23:59 to 00:01 the next day counts as 1, though
    // two minutes passed.
    const TimeSpan span = dateTime.ToLocalTime().Date() - other.ToLocalTime().Date();
    return int(span.Ticks() / TimeSpan::TicksPerDay);
}

bool TimerExtension::IsSameDay(DateTime dateTime, DateTime other, bool isUtc) {
    return Seen(dateTime, isUtc).Date() == Seen(other, isUtc).Date();
}

bool TimerExtension::IsSameWeek(DateTime dateTime, DateTime other, bool isUtc) {
    // Conversion comes before the step to Monday, since a change of zone can move a late Sunday
    // into the next week.
    return MondayOf(Seen(dateTime, isUtc)) == MondayOf(Seen(other, isUtc));
}

std::pair<int, int> TimerExtension::GetIsoWeekAndYear(DateTime date) { return {date.IsoWeekYear(), date.IsoWeek()}; }

std::string TimerExtension::TimeSpanToString(TimeSpan timeSpan) {
    const std::int64_t ticks = std::max<std::int64_t>(timeSpan.Ticks(), 0);
    const std::int64_t totalSeconds = ticks / TimeSpan::TicksPerSecond;
    // Seconds are dropped from one hour up: 3900 s reads "1h 05m", while 3599 s still reads "59m
    // 59s".
    if (ticks >= TimeSpan::TicksPerHour) return fmt::format("{}h {:02}m", totalSeconds / 3600, totalSeconds / 60 % 60);
    return fmt::format("{:02}m {:02}s", totalSeconds / 60, totalSeconds % 60);
}

}  // namespace GameKit

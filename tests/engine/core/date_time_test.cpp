/*
 * Checks a date type that counts ticks of 100 ns, its calendar arithmetic, its Unix, ISO 8601 and
 * RFC 1123 conversions, and the clock that produces it. Most tests loop over a table of cases and
 * print the failing one. Equality compares the instant's ticks and ignores the kind, so kinds are
 * checked separately. The current time zone and the clock source outlive a test, so each test that
 * sets them passes nullptr at the end to restore the default.
 */
#include "engine/core/date_time.h"

#include "engine/core/clock.h"
#include "engine/core/time_zone.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(DateTime, PartsOfKnownDates) {
    // Day of year shows the leap rule: 29 February 2000 is 31 + 29 = 60, and 31 December is day
    // 366 in 2024 but 365 in 9999.
    struct Case {
        int y, m, d;
        DayOfWeek dow;
        int dayOfYear;
    } cases[] = {
        {1, 1, 1, DayOfWeek::Monday, 1},         {1970, 1, 1, DayOfWeek::Thursday, 1},
        {2000, 2, 29, DayOfWeek::Tuesday, 60},   {2026, 12, 29, DayOfWeek::Tuesday, 363},
        {2024, 12, 31, DayOfWeek::Tuesday, 366}, {9999, 12, 31, DayOfWeek::Friday, 365},
    };
    for (const auto& c : cases) {
        const DateTime t(c.y, c.m, c.d, 13, 45, 30, 250);
        EXPECT_EQ(t.Year(), c.y);
        EXPECT_EQ(t.Month(), c.m);
        EXPECT_EQ(t.Day(), c.d);
        EXPECT_EQ(t.Hour(), 13);
        EXPECT_EQ(t.Minute(), 45);
        EXPECT_EQ(t.Second(), 30);
        EXPECT_EQ(t.Millisecond(), 250);
        EXPECT_EQ(t.GetDayOfWeek(), c.dow) << c.y << "-" << c.m << "-" << c.d;
        EXPECT_EQ(t.DayOfYear(), c.dayOfYear);
        EXPECT_EQ(t.Date(), DateTime(c.y, c.m, c.d));
    }
    // A millisecond has 10,000 ticks, so the last one of the year 9999 starts 9,999 ticks before
    // the largest value.
    EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59, 999).Ticks() + 9999, DateTime::MaxTicks);
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::UnixEpochTicks);
}

TEST(DateTime, CalendarRules) {
    EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
    // A century year is a leap year only when 400 divides it: 1900 is not, 2000 is.
    EXPECT_EQ(DateTime::DaysInMonth(1900, 2), 28);
    EXPECT_EQ(DateTime::DaysInMonth(2000, 2), 29);
    EXPECT_EQ(DateTime::DaysInMonth(2026, 4), 30);
    EXPECT_FALSE(DateTime::TryFrom(2026, 2, 29));
    EXPECT_FALSE(DateTime::TryFrom(2026, 13, 1));
    // The day is cut to the length of the target month, so 31 January gives 29 February in a leap
    // year instead of running into March.
    EXPECT_EQ(DateTime(2024, 1, 31).AddMonths(1), DateTime(2024, 2, 29));
    // Fractions of a day count: three days lead to 1 January 10:00, and the half day to 22:00.
    EXPECT_EQ(DateTime(2026, 12, 29, 10).AddDays(3.5), DateTime(2027, 1, 1, 22));
    EXPECT_EQ(DateTime(2026, 3, 1).AddHours(-1), DateTime(2026, 2, 28, 23));
    EXPECT_EQ(DateTime(2027, 1, 1) - DateTime(2026, 12, 31, 12), TimeSpan::FromHours(12));
}

// An ISO week runs from Monday to Sunday and belongs to the year that holds its Thursday. The week
// of 28 December 2026 has its Thursday on the 31st, so it is week 53 of 2026 up to Sunday 3
// January 2027. Monday 30 December 2024 has its Thursday on 2 January, so it is already in week 1
// of 2025.
TEST(DateTime, IsoWeekAroundNewYear) {
    struct Case {
        int y, m, d, week, weekYear;
    } cases[] = {
        {2026, 12, 28, 53, 2026}, {2026, 12, 31, 53, 2026}, {2027, 1, 1, 53, 2026}, {2027, 1, 3, 53, 2026},
        {2027, 1, 4, 1, 2027},    {2021, 1, 3, 53, 2020},   {2021, 1, 4, 1, 2021},  {2024, 12, 30, 1, 2025},
        {2020, 12, 31, 53, 2020}, {2026, 6, 15, 25, 2026},
    };
    for (const auto& c : cases) {
        // One minute before midnight, so that a time of day that leaked into the week calculation
        // would show.
        const DateTime t(c.y, c.m, c.d, 23, 59);
        EXPECT_EQ(t.IsoWeek(), c.week) << c.y << "-" << c.m << "-" << c.d;
        EXPECT_EQ(t.IsoWeekYear(), c.weekYear) << c.y << "-" << c.m << "-" << c.d;
    }
}

TEST(DateTime, UnixEpochRoundTrips) {
    struct Case {
        std::int64_t seconds;
        DateTime date;
    } cases[] = {
        {0, DateTime(1970, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc)},
        {1798538400, DateTime(2026, 12, 29, 10, 0, 0, 0, DateTimeKind::Utc)},
        {-1, DateTime(1969, 12, 31, 23, 59, 59, 0, DateTimeKind::Utc)},
        {4102444800, DateTime(2100, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc)},  // past 2038
        {-62135596800, DateTime(1, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DateTime::FromUnixSeconds(c.seconds), c.date);
        EXPECT_EQ(DateTime::FromUnixSeconds(c.seconds).Kind(), DateTimeKind::Utc);
        EXPECT_EQ(c.date.ToUnixSeconds(), c.seconds);
        // The added 999 ms also covers partial seconds before the epoch: for -1 the value is -1000
        // + 999 = -1 ms.
        EXPECT_EQ(DateTime::FromUnixMilliseconds(c.seconds * 1000 + 999).ToUnixMilliseconds(), c.seconds * 1000 + 999);
    }
    // Before the epoch, partial seconds round down, not towards zero.
    EXPECT_EQ(DateTime(DateTime::UnixEpochTicks - 1).ToUnixSeconds(), -1);
    EXPECT_EQ(DateTime(DateTime::UnixEpochTicks - 1).ToUnixMilliseconds(), -1);
}

TEST(DateTime, Iso8601) {
    // An offset is subtracted to reach UTC: 05:30 at -04:30 is 10:00, and 00:30 at +01 is 23:30 on
    // the day before. Text without a zone keeps its clock time and is Unspecified.
    struct Case {
        const char* text;
        std::int64_t ticks;  // -1: rejected
        DateTimeKind kind;
    } cases[] = {
        {"2026-12-29T10:00:00Z", DateTime(2026, 12, 29, 10).Ticks(), DateTimeKind::Utc},
        {"2026-12-29T11:00:00+01:00", DateTime(2026, 12, 29, 10).Ticks(), DateTimeKind::Utc},
        {"2026-12-29T05:30:00-0430", DateTime(2026, 12, 29, 10).Ticks(), DateTimeKind::Utc},
        {"2026-12-29T00:30:00+01", DateTime(2026, 12, 28, 23, 30).Ticks(), DateTimeKind::Utc},
        {"2026-12-29T10:00:00.1234567Z", DateTime(2026, 12, 29, 10).Ticks() + 1234567, DateTimeKind::Utc},
        {"2026-12-29T10:00:00.5", DateTime(2026, 12, 29, 10, 0, 0, 500).Ticks(), DateTimeKind::Unspecified},
        {"2026-12-29 10:00", DateTime(2026, 12, 29, 10).Ticks(), DateTimeKind::Unspecified},
        {"2026-12-29", DateTime(2026, 12, 29).Ticks(), DateTimeKind::Unspecified},
        {"2026-02-29T10:00:00Z", -1, {}},
        {"2026-12-29T24:00:00Z", -1, {}},
        {"2026-12-29T10:00:00Zx", -1, {}},
        {"2026-12-29T10:00:00.Z", -1, {}},
        {"2026-1-29", -1, {}},
        {"", -1, {}},
        {"0001-01-01T00:00:00+01:00", -1, {}},  // before the first tick
    };
    for (const auto& c : cases) {
        const auto parsed = DateTime::ParseIso8601(c.text);
        if (c.ticks < 0) {
            EXPECT_FALSE(parsed) << c.text;
            continue;
        }
        // Stops the test on an empty result, because the lines below dereference it.
        ASSERT_TRUE(parsed) << c.text;
        EXPECT_EQ(parsed->Ticks(), c.ticks) << c.text;
        EXPECT_EQ(parsed->Kind(), c.kind) << c.text;
    }
    EXPECT_EQ(DateTime(2026, 12, 29, 10, 0, 0, 0, DateTimeKind::Utc).ToIso8601(), "2026-12-29T10:00:00Z");
    // 1,200,000 of the 10,000,000 ticks in a second are 0.12 s; trailing zeros are dropped, and a
    // zero fraction is left out altogether, as in the line above.
    EXPECT_EQ(DateTime(DateTime(2026, 1, 2, 3, 4, 5).Ticks() + 1200000).ToIso8601(), "2026-01-02T03:04:05.12");
    TimeZone::SetCurrent(TimeZone::Fixed(TimeSpan::FromMinutes(-210)));
    // A local value gets the current zone's offset: -210 minutes prints as -03:30.
    EXPECT_EQ(DateTime(2026, 12, 29, 10, 0, 0, 0, DateTimeKind::Local).ToIso8601(), "2026-12-29T10:00:00-03:30");
    TimeZone::SetCurrent(nullptr);
}

TEST(DateTime, Rfc1123) {
    const DateTime t(2026, 12, 29, 10, 0, 0, 0, DateTimeKind::Utc);
    EXPECT_EQ(t.ToRfc1123(), "Tue, 29 Dec 2026 10:00:00 GMT");
    EXPECT_EQ(DateTime(2027, 1, 3, 7, 8, 9, 0, DateTimeKind::Utc).ToRfc1123(), "Sun, 03 Jan 2027 07:08:09 GMT");
    EXPECT_EQ(DateTime::ParseRfc1123("Tue, 29 Dec 2026 10:00:00 GMT"), t);
    EXPECT_EQ(DateTime::ParseRfc1123("Tue, 29 Dec 2026 10:00:00 GMT")->Kind(), DateTimeKind::Utc);
    // A one-digit day and UTC in place of GMT are accepted when reading, though neither is
    // written.
    EXPECT_EQ(DateTime::ParseRfc1123("Sun, 3 Jan 2027 07:08:09 UTC"), DateTime(2027, 1, 3, 7, 8, 9));
    // Each text breaks one rule: a weekday that does not fit the date, an unknown month or zone,
    // no seconds, no comma, a trailing space.
    for (const char* bad :
         {"Mon, 29 Dec 2026 10:00:00 GMT", "Tue, 29 Dez 2026 10:00:00 GMT", "Tue, 29 Dec 2026 10:00:00 CET",
          "Tue, 29 Dec 2026 10:00 GMT", "Tue 29 Dec 2026 10:00:00 GMT", "Tue, 29 Dec 2026 10:00:00 GMT "})
        EXPECT_FALSE(DateTime::ParseRfc1123(bad)) << bad;
    // A local value prints as the same instant in GMT.
    TimeZone::SetCurrent(TimeZone::Fixed(TimeSpan::FromHours(1)));
    EXPECT_EQ(DateTime(2026, 12, 29, 11, 0, 0, 0, DateTimeKind::Local).ToRfc1123(), "Tue, 29 Dec 2026 10:00:00 GMT");
    TimeZone::SetCurrent(nullptr);
}

TEST(Clock, FrozenAndOffsetSources) {
    const DateTime start(2026, 12, 29, 10, 0, 0, 0, DateTimeKind::Utc);
    Clock::Freeze(start);
    EXPECT_EQ(Clock::UtcNow(), start);
    TimeZone::SetCurrent(TimeZone::Fixed(TimeSpan::FromHours(9)));
    // Now is the frozen UTC time moved into the current zone: 10:00 + 9 h = 19:00.
    EXPECT_EQ(Clock::Now(), DateTime(2026, 12, 29, 19));
    EXPECT_EQ(Clock::Now().Kind(), DateTimeKind::Local);
    TimeZone::SetCurrent(nullptr);

    TimeSpan virtualTime;
    // The function is asked at each reading, so changing virtualTime afterwards moves the clock.
    // It captures a local by reference and must be replaced before this test returns.
    Clock::StartAt(start, [&] { return virtualTime; });
    virtualTime = TimeSpan::FromSeconds(90);
    EXPECT_EQ(Clock::UtcNow(), start.AddSeconds(90));

    Clock::StartAt(start);
    EXPECT_GE(Clock::UtcNow(), start);
    // This clock runs on in real time, so only a range can be checked; a minute leaves room for a
    // slow machine.
    EXPECT_LT(Clock::UtcNow(), start.AddSeconds(60));

    Clock::SetSource(nullptr);
    EXPECT_LT(Clock::UtcNow() - Clock::SystemUtcNow(), TimeSpan::FromSeconds(1));
    // The check above has no lower bound and would pass for a clock stuck far in the past; this
    // one catches that.
    EXPECT_GT(Clock::UtcNow().Year(), 2000);
}

}  // namespace
}  // namespace Engine

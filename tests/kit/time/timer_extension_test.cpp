/*
 * Checks the calendar helpers: countdown text, ISO weeks, day bounds, epoch seconds and the wait
 * until local midnight. The fixture installs a made-up Berlin zone, so local results do not depend
 * on the machine's zone. Many helpers take a flag that chooses between UTC and local days, and
 * several tests ask the same question both ways. The cases sit at year ends, midnights and clock
 * changes, where counting in fixed 24-hour days gives wrong answers.
 */
#include "kit/time/timer_extension.h"

#include "engine/core/clock.h"
#include "engine/core/time_zone.h"
#include "kit/time/timer.h"

#include <gtest/gtest.h>

namespace GameKit {
namespace {

using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::TimeSpan;
using Engine::TimeZone;

constexpr auto Utc = DateTimeKind::Utc;
constexpr auto Local = DateTimeKind::Local;

/// Central European time for 2026: +1 h, and +2 h from 29 March 01:00 UTC to 25 October 01:00 UTC.
class Berlin2026 final : public TimeZone {
public:
    TimeSpan UtcOffset(DateTime utc) const override {
        // Compares ticks, so the kind of the DateTime plays no part. The start is included and the
        // end is not; every date outside this one summer gets +1 h, other years' summers too.
        const bool summer =
            utc.Ticks() >= DateTime(2026, 3, 29, 1).Ticks() && utc.Ticks() < DateTime(2026, 10, 25, 1).Ticks();
        return TimeSpan::FromHours(summer ? 2 : 1);
    }
    std::string Name() const override { return "test/Berlin2026"; }
};

class TimerExtensionTest : public ::testing::Test {
protected:
    void SetUp() override { TimeZone::SetCurrent(std::make_shared<Berlin2026>()); }
    // Zone and clock are set through static calls and would outlast the fixture, so both go back
    // to their defaults, even after tests that did not freeze the clock.
    void TearDown() override {
        TimeZone::SetCurrent(nullptr);
        Engine::Clock::SetSource(nullptr);
    }
};

TEST_F(TimerExtensionTest, CountDownText) {
    // Below one hour the text shows minutes and seconds, from one hour on hours and minutes. Hours
    // run past 24 instead of turning into days, a negative span reads as zero, and nothing is
    // rounded up: one tick short of an hour is still 59m 59s.
    const struct {
        TimeSpan span;
        const char* text;
    } cases[] = {
        {TimeSpan::FromSeconds(3600 + 45 * 60 + 30), "1h 45m"},
        {TimeSpan::FromMinutes(26 * 60 + 5), "26h 05m"},
        {TimeSpan::FromSeconds(59 * 60 + 40), "59m 40s"},
        {TimeSpan::FromSeconds(5), "00m 05s"},
        {TimeSpan::FromHours(1), "1h 00m"},
        {TimeSpan(TimeSpan::TicksPerHour - 1), "59m 59s"},
        {TimeSpan::FromSeconds(-30), "00m 00s"},
    };
    for (const auto& c : cases) EXPECT_EQ(TimerExtension::TimeSpanToString(c.span), c.text) << c.span.Ticks();
}

TEST_F(TimerExtensionTest, TheNewYearWeekIsOneWeek) {
    const struct {
        DateTime a, b;
        bool sameWeek;
    } cases[] = {
        {DateTime(2020, 12, 31, 12), DateTime(2021, 1, 1, 12), true},      // Thursday and Friday across the year
        {DateTime(2021, 1, 3, 23, 59), DateTime(2020, 12, 28), true},      // Sunday back to its Monday
        {DateTime(2025, 12, 29), DateTime(2026, 1, 4, 23, 59, 59), true},  // Monday to Sunday
        {DateTime(2025, 12, 28, 23, 59, 59), DateTime(2025, 12, 29), false},
        {DateTime(2026, 1, 4, 23, 59, 59), DateTime(2026, 1, 5), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TimerExtension::IsSameWeek(c.a.WithKind(Utc), c.b.WithKind(Utc), true), c.sameWeek)
            << c.a.ToIso8601() << " / " << c.b.ToIso8601();
        // The week numbers must agree with IsSameWeek, so each pair is checked by both routes.
        EXPECT_EQ(TimerExtension::GetIsoWeekAndYear(c.a) == TimerExtension::GetIsoWeekAndYear(c.b), c.sameWeek);
    }
    // The pair is year, then week. An ISO week belongs to the year of its Thursday: Monday 29
    // December 2025 has its Thursday on 1 January 2026, so it is week 1 of 2026.
    EXPECT_EQ(TimerExtension::GetIsoWeekAndYear(DateTime(2025, 12, 29)), std::make_pair(2026, 1));
    EXPECT_EQ(TimerExtension::GetIsoWeekAndYear(DateTime(2020, 12, 31)), std::make_pair(2020, 53));
    EXPECT_EQ(TimerExtension::GetIsoWeekAndYear(DateTime(2021, 1, 1)), std::make_pair(2020, 53));
}

TEST_F(TimerExtensionTest, WeekAndDayBounds) {
    const DateTime sunday(2026, 1, 4, 15, 30, 0, 0, Utc);
    // Weeks start on Monday, so a Sunday goes back six days, here into the previous year.
    EXPECT_EQ(TimerExtension::GetStartOfWeek(sunday, true), DateTime(2025, 12, 29));
    EXPECT_EQ(TimerExtension::GetStartOfWeek(sunday, false).Kind(), Local);
    const DateTime monday(2025, 12, 29, 8, 0, 0, 0, Utc);
    EXPECT_EQ(TimerExtension::GetStartOfWeek(monday, true), DateTime(2025, 12, 29));
    // The end of a week is the last tick before the next Monday, whereas the end of a day below is
    // the whole second 23:59:59.
    EXPECT_EQ(TimerExtension::GetEndOfWeek(monday, true).Ticks(), DateTime(2026, 1, 5).Ticks() - 1);

    EXPECT_EQ(TimerExtension::GetEndOfDay(sunday), DateTime(2026, 1, 4, 23, 59, 59));
    EXPECT_EQ(TimerExtension::GetEndOfDay(sunday).Kind(), Utc);
    // Relabelled, not converted: local midnight of the same calendar date.
    const DateTime startLocal = TimerExtension::GetStartOfDay(sunday, false);
    EXPECT_EQ(startLocal, DateTime(2026, 1, 4));
    EXPECT_EQ(startLocal.Kind(), Local);
    // This span runs to midnight itself, not to 23:59:59: from 23:00:30 it is 59 minutes and 30
    // seconds.
    EXPECT_EQ(TimerExtension::GetEndOfDayTimeSpan(DateTime(2026, 1, 4, 23, 0, 30)),
              TimeSpan::FromSeconds(59 * 60 + 30));

    const DateTime day(2026, 5, 2, 10);
    // The range is made of whole dates and includes both ends. With both bounds at 10:00 on 2 May,
    // 23:59:59 that day is inside, and below a start at 23:00 still admits 00:00.
    EXPECT_TRUE(TimerExtension::IsInRange(DateTime(2026, 5, 2, 23, 59, 59), day, day));
    EXPECT_TRUE(TimerExtension::IsInRange(DateTime(2026, 5, 2), day.AddHours(13), day));
    EXPECT_FALSE(TimerExtension::IsInRange(DateTime(2026, 5, 3), day, day));
    // Without an end date the range is open to the future.
    EXPECT_TRUE(TimerExtension::IsInRange(DateTime(2030, 1, 1), day));
    EXPECT_FALSE(TimerExtension::IsInRange(DateTime(2026, 5, 1, 23), day));
}

TEST_F(TimerExtensionTest, EpochSecondsCutTowardZero) {
    EXPECT_EQ(TimerExtension::ToEpoch(DateTime(1970, 1, 1, 0, 0, 0, 900, Utc)), 0);
    // Half a second before the epoch is -0.5, which cuts to 0, and -1.5 below cuts to -1. Rounding
    // down would give -1 and -2.
    EXPECT_EQ(TimerExtension::ToEpoch(DateTime(1969, 12, 31, 23, 59, 59, 500, Utc)), 0);
    EXPECT_EQ(TimerExtension::ToEpoch(DateTime(1969, 12, 31, 23, 59, 58, 500, Utc)), -1);
    // Local summer time is two hours ahead.
    EXPECT_EQ(TimerExtension::ToEpoch(DateTime(2026, 7, 1, 2, 0, 0, 0, Local)),
              TimerExtension::ToEpoch(DateTime(2026, 7, 1, 0, 0, 0, 0, Utc)));

    const DateTime utc = TimerExtension::FromEpochToUtcDateTime(1'782'864'000);
    EXPECT_EQ(utc, DateTime(2026, 7, 1));
    EXPECT_EQ(utc.Kind(), Utc);
    EXPECT_EQ(TimerExtension::FromEpochToLocalDateTime(1'782'864'000), DateTime(2026, 7, 1, 2));
    // Seconds beyond what a DateTime can hold stop at its limits instead of overflowing.
    EXPECT_EQ(TimerExtension::FromEpochToUtcDateTime(INT64_MAX), DateTime::MaxValue());
    EXPECT_EQ(TimerExtension::FromEpochToUtcDateTime(INT64_MIN), DateTime::MinValue());
}

TEST_F(TimerExtensionTest, LocalDaysFollowTheZoneThroughDaylightSaving) {
    // 22:30 UTC on 30 June is 00:30 on 1 July in Berlin.
    Engine::Clock::Freeze(DateTime(2026, 6, 30, 22, 30, 0, 0, Utc));
    const DateTime nowLocal = Timer::CurrentLocalTime();
    const DateTime nowUtc = Timer::CurrentUtcTime();
    EXPECT_EQ(nowLocal, DateTime(2026, 7, 1, 0, 30));
    EXPECT_EQ(nowLocal.Kind(), Local);
    const DateTime noonUtc(2026, 6, 30, 12, 0, 0, 0, Utc);
    EXPECT_TRUE(TimerExtension::IsSameDay(nowUtc, noonUtc, true));
    EXPECT_FALSE(TimerExtension::IsSameDay(nowUtc, noonUtc, false));
    // Counts local calendar dates, first argument minus second: 1 July 00:30 against 30 June 14:00
    // is 1, although just 10.5 hours lie between. The next check mixes a UTC and a local value, so
    // each must be brought to local time by its kind.
    EXPECT_EQ(TimerExtension::DayDiff(nowUtc, noonUtc), 1);
    EXPECT_EQ(TimerExtension::DayDiff(noonUtc, nowLocal), -1);

    // Across the spring change: the short night still counts as one day.
    const DateTime beforeChange(2026, 3, 28, 23, 30, 0, 0, Utc);  // 00:30 local on the 29th, still winter time
    const DateTime afterChange(2026, 3, 29, 21, 30, 0, 0, Utc);   // 23:30 local, summer time
    EXPECT_TRUE(TimerExtension::IsSameDay(beforeChange, afterChange, false));
    // One hour later it is 00:30 on the 30th in Berlin. Only 23 hours have passed since 00:30 on
    // the 29th, so dividing the elapsed time by 24 hours would give 0.
    EXPECT_EQ(TimerExtension::DayDiff(afterChange.AddHours(1), beforeChange), 1);

    // Sunday 23:30 UTC is already Monday in Berlin: a new week there, the old one in UTC.
    const DateTime sundayLate(2026, 1, 4, 23, 30, 0, 0, Utc);
    const DateTime sundayNoon(2026, 1, 4, 12, 0, 0, 0, Utc);
    EXPECT_TRUE(TimerExtension::IsSameWeek(sundayLate, sundayNoon, true));
    EXPECT_FALSE(TimerExtension::IsSameWeek(sundayLate, sundayNoon, false));
}

TEST_F(TimerExtensionTest, TheNextLocalMidnightIsMeasuredInRealTime) {
    // In the first case it is 00:00:30 local time on 29 March. The next midnight already has the
    // summer offset and falls at 22:00 UTC, which leaves 23 hours less 30 seconds. The autumn day
    // lasts 25 hours in the same way.
    const struct {
        DateTime utcNow;
        TimeSpan expected;
    } cases[] = {
        {DateTime(2026, 3, 28, 23, 0, 30, 0, Utc), TimeSpan::FromSeconds(23 * 3600 - 30)},   // the clocks go forward
        {DateTime(2026, 10, 24, 22, 0, 30, 0, Utc), TimeSpan::FromSeconds(25 * 3600 - 30)},  // and back
        {DateTime(2026, 6, 10, 22, 0, 0, 0, Utc), TimeSpan::FromHours(24)},  // at midnight: the next one
        {DateTime(2026, 12, 31, 22, 59, 59, 999, Utc), TimeSpan::FromMilliseconds(1)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TimerExtension::GetTimeToNextLocalMidnight(c.utcNow), c.expected) << c.utcNow.ToIso8601();
}

}  // namespace
}  // namespace GameKit

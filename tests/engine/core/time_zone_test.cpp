/*
 * Checks time zone conversions from four sources: the zone database, the TZ variable, TZif bytes
 * built in memory, and fixed offsets. Most cases sit one second or one minute either side of a
 * change, so an error in its instant or its direction shows. Offsets are asked for by UTC instant
 * through ExpectOffsets, while local times go through ToUtc, which must settle gaps and overlaps.
 * Two tests change state of the whole process, the current zone and TZ, and put it back at their
 * end.
 */
#include "engine/core/time_zone.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace Engine {
namespace {

DateTime Utc(int y, int mo, int d, int h, int mi = 0, int s = 0) {
    return DateTime(y, mo, d, h, mi, s, 0, DateTimeKind::Utc);
}

struct OffsetCase {
    DateTime utc;
    double hours;
};

// Hours are a double so that a case can hold a half hour, such as 3.5. The check does not stop at
// a failure, so the remaining cases still run, and the message names the zone and instant.
void ExpectOffsets(const TimeZone& zone, std::initializer_list<OffsetCase> cases) {
    for (const auto& c : cases)
        EXPECT_EQ(zone.UtcOffset(c.utc), TimeSpan::FromHours(c.hours)) << zone.Name() << " at " << c.utc.ToIso8601();
}

TEST(TimeZone, BerlinAcrossDaylightSavingFromItsTable) {
    const auto berlin = TimeZone::FromDatabase("Europe/Berlin");
    ASSERT_TRUE(berlin);
    // 2026: summer time from 29 March 01:00 UTC to 25 October 01:00 UTC.
    ExpectOffsets(*berlin, {{Utc(2026, 3, 29, 0, 59, 59), 1},
                            {Utc(2026, 3, 29, 1), 2},
                            {Utc(2026, 10, 25, 0, 59, 59), 2},
                            {Utc(2026, 10, 25, 1), 1},
                            {Utc(1975, 7, 1, 12), 1},    // no summer time in the 1970s
                            {Utc(1945, 6, 1, 12), 3}});  // double summer time
}

TEST(TimeZone, FooterRuleCoversYearsAfterTheTable) {
    // Far beyond any table: only the footer rule can answer.
    const auto berlin = TimeZone::FromDatabase("Europe/Berlin");
    const auto newYork = TimeZone::FromDatabase("America/New_York");
    ASSERT_TRUE(berlin && newYork);
    // With 11 March a Sunday in 2091, the 25th is that month's last Sunday, and 28 October is the
    // last one of its month.
    ExpectOffsets(*berlin, {{Utc(2091, 3, 25, 0, 59), 1}, {Utc(2091, 3, 25, 1), 2}, {Utc(2091, 10, 28, 1), 1}});
    // 2091: second Sunday of March is the 11th, first Sunday of November the 4th.
    ExpectOffsets(*newYork, {{Utc(2091, 3, 11, 6, 59), -5},
                             {Utc(2091, 3, 11, 7), -4},
                             {Utc(2091, 11, 4, 5, 59), -4},
                             {Utc(2091, 11, 4, 6), -5}});
    // The table years change by the same rule: 02:00 at -5 is 07:00 UTC in March, and 02:00 at -4
    // is 06:00 UTC in November.
    ExpectOffsets(*newYork, {{Utc(2026, 3, 8, 7), -4}, {Utc(2026, 3, 8, 6, 59), -5}, {Utc(2026, 11, 1, 6), -5}});
}

TEST(TimeZone, LocalTimesInGapsAndOverlaps) {
    const auto berlin = TimeZone::FromDatabase("Europe/Berlin");
    const auto newYork = TimeZone::FromDatabase("America/New_York");
    ASSERT_TRUE(berlin && newYork);
    // In a gap and in an overlap alike the smaller of the two offsets decides. Berlin's 02:30 on
    // 29 March, read at +1, is 01:30 UTC, and 02:30 on 25 October, also at +1, is 01:30 UTC rather
    // than 00:30.
    struct Case {
        const TimeZone* zone;
        DateTime local;
        DateTime utc;
    } cases[] = {
        {berlin.get(), DateTime(2026, 7, 1, 12), Utc(2026, 7, 1, 10)},
        {berlin.get(), DateTime(2026, 3, 29, 1, 59), Utc(2026, 3, 29, 0, 59)},
        {berlin.get(), DateTime(2026, 3, 29, 2, 30), Utc(2026, 3, 29, 1, 30)},  // gap: reads as 03:30
        {berlin.get(), DateTime(2026, 3, 29, 3, 0), Utc(2026, 3, 29, 1)},
        {berlin.get(), DateTime(2026, 10, 25, 2, 30), Utc(2026, 10, 25, 1, 30)},  // twice: the later one
        {berlin.get(), DateTime(2026, 10, 25, 1, 59), Utc(2026, 10, 24, 23, 59)},
        {newYork.get(), DateTime(2091, 3, 11, 2, 30), Utc(2091, 3, 11, 7, 30)},
        {newYork.get(), DateTime(2091, 11, 4, 1, 30), Utc(2091, 11, 4, 6, 30)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.zone->ToUtc(c.local), c.utc) << c.zone->Name() << " " << c.local.ToIso8601();
        // The kind needs its own check because equality does not look at it: below, a local result
        // equals a DateTime built without a kind.
        EXPECT_EQ(c.zone->ToUtc(c.local).Kind(), DateTimeKind::Utc);
    }
    // This is the first of the two 02:30s, at +2. ToUtc would turn it into 01:30 UTC, so a round
    // trip through an overlap can move by an hour.
    EXPECT_EQ(berlin->ToLocal(Utc(2026, 10, 25, 0, 30)), DateTime(2026, 10, 25, 2, 30));
    EXPECT_EQ(berlin->ToLocal(Utc(2026, 10, 25, 0, 30)).Kind(), DateTimeKind::Local);
}

TEST(TimeZone, CurrentZoneDrivesDateTimeConversions) {
    // The current zone is shared by the whole process. The checks below are non-fatal, so a failed
    // one still lets the last line undo the setting.
    TimeZone::SetCurrent(TimeZone::FromDatabase("Europe/Berlin"));
    const DateTime utc = Utc(2026, 7, 1, 10);
    EXPECT_EQ(utc.ToLocalTime(), DateTime(2026, 7, 1, 12));
    EXPECT_EQ(utc.ToLocalTime().ToUniversalTime(), utc);
    EXPECT_EQ(DateTime(2026, 12, 1, 12).ToUniversalTime(), Utc(2026, 12, 1, 11));   // unspecified reads as local
    EXPECT_EQ(DateTime(2026, 12, 1, 12).ToLocalTime(), DateTime(2026, 12, 1, 13));  // ... and as UTC
    EXPECT_EQ(DateTime(2026, 7, 1, 12, 0, 0, 0, DateTimeKind::Local).ToIso8601(), "2026-07-01T12:00:00+02:00");
    TimeZone::SetCurrent(nullptr);
}

TEST(TimeZone, SystemZoneHonoursTz) {
    const char* previous = std::getenv("TZ");
    // The text is copied before setenv, which may invalidate the pointer from getenv. Afterwards
    // the pointer serves only to tell an unset variable from an empty one.
    const std::string saved = previous ? previous : "";
    setenv("TZ", "America/New_York", 1);
    const auto system = TimeZone::System();
    ExpectOffsets(*system, {{Utc(2026, 7, 1, 12), -4}, {Utc(2026, 12, 1, 12), -5}});
    EXPECT_EQ(system->ToUtc(DateTime(2026, 3, 8, 2, 30)), Utc(2026, 3, 8, 7, 30));
    if (previous)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
}

TEST(TimeZone, SouthernRuleWrapsTheYear) {
    const auto sydney = TimeZone::FromDatabase("Australia/Sydney");
    // Summer time begins later in the year than it ends, so both January and December are at +11.
    // The changes in UTC are 03:00 less 11 hours and 02:00 less 10 hours, each 16:00 on the day
    // before.
    ASSERT_TRUE(sydney);
    // 2091: summer time ends on 1 April at 03:00 local and starts on 7 October at 02:00 local.
    ExpectOffsets(*sydney, {{Utc(2091, 1, 15, 0), 11},
                            {Utc(2091, 3, 31, 15, 59), 11},
                            {Utc(2091, 3, 31, 16), 10},
                            {Utc(2091, 10, 6, 15, 59), 10},
                            {Utc(2091, 10, 6, 16), 11},
                            {Utc(2091, 12, 31, 23), 11}});
}

// A TZif file put together by hand: the parts a conversion reads.
std::string Tzif(char version, const std::vector<std::int64_t>& times, const std::vector<std::uint8_t>& indices,
                 const std::vector<std::int32_t>& offsets, const std::string& footer) {
    // Writes the low bytes of v, highest first, as TZif stores its numbers: 3600 in four bytes is
    // 00 00 0E 10. Negative values arrive sign-extended, so their low bytes stay right in two's
    // complement.
    auto put = [](std::string& out, std::uint64_t v, int bytes) {
        for (int i = bytes - 1; i >= 0; --i) out.push_back(char(v >> (8 * i)));
    };
    // Appends one header of 44 bytes and, unless empty, its data. The last three counts are
    // transitions, offset types and name characters; a reader finds the data that follows by them,
    // so counts and data must agree.
    auto block = [&](std::string& out, int timeSize, bool empty) {
        out += "TZif";
        out.push_back(version);
        out.append(15, '\0');
        const std::size_t n = empty ? 0 : times.size(), types = empty ? 0 : offsets.size();
        for (std::uint64_t count : {std::uint64_t(0), std::uint64_t(0), std::uint64_t(0), std::uint64_t(n),
                                    std::uint64_t(types), std::uint64_t(empty ? 0 : 4)})
            put(out, count, 4);
        if (empty) return;
        for (auto t : times) put(out, std::uint64_t(t), timeSize);
        for (auto i : indices) out.push_back(char(i));
        // A type takes six bytes: the offset, a daylight flag and an index into the names. The
        // names are the four bytes of "ZZZ" with its terminator.
        for (auto o : offsets) put(out, std::uint32_t(o), 4), out.push_back(0), out.push_back(0);
        out.append("ZZZ", 4);
    };
    std::string out;
    if (version == '\0') {
        block(out, 4, false);
    } else {
        block(out, 4, true);  // writers may leave the 32-bit part empty
        block(out, 8, false);
        out += "\n" + footer + "\n";
    }
    return out;
}

TEST(TimeZone, HandMadeFiles) {
    // Version 1: two transitions, no rule after them.
    const auto v1 = TimeZone::FromTzif(Tzif('\0', {0, 86400}, {1, 0}, {3600, 7200}, ""), "v1");
    ASSERT_TRUE(v1);
    // Type 0 (+1) holds before the first transition, type 1 (+2) for one day, and type 0 again
    // from 86400 on without end.
    ExpectOffsets(
        *v1, {{Utc(1969, 12, 31, 23), 1}, {Utc(1970, 1, 1, 12), 2}, {Utc(1970, 1, 2, 0), 1}, {Utc(2100, 1, 1, 0), 1}});
    // Version 2 without transitions: the rule covers all time. Quoted names, half hours, Julian days at 24:00.
    const auto v2 = TimeZone::FromTzif(Tzif('2', {}, {}, {12600}, "<+0330>-3:30<+0430>,J79/24,J263/24"), "v2");
    ASSERT_TRUE(v2);
    // The sign in a rule is reversed, so -3:30 lies east of UTC. J79 is 20 March and J263 is 20
    // September; 24:00 less 3:30 gives 20:30 UTC, and 24:00 less 4:30 gives 19:30.
    ExpectOffsets(*v2, {{Utc(2021, 3, 20, 20, 29), 3.5},
                        {Utc(2021, 3, 20, 20, 30), 4.5},
                        {Utc(2021, 9, 20, 19, 29), 4.5},
                        {Utc(2021, 9, 20, 19, 30), 3.5}});
    std::string error;
    // The rule names a start for summer time but no end.
    EXPECT_FALSE(TimeZone::FromTzif(Tzif('2', {}, {}, {0}, "CET-1CEST,M3.5.0"), "bad", &error));
    EXPECT_NE(error.find("cannot read rule"), std::string::npos);
    EXPECT_FALSE(TimeZone::FromTzif(Tzif('\0', {86400, 0}, {0, 0}, {0}, ""), "unsorted", &error));
    // The one transition points at type 3 where only type 0 exists.
    EXPECT_FALSE(TimeZone::FromTzif(Tzif('\0', {0}, {3}, {0}, ""), "bad index", &error));
}

TEST(TimeZone, RejectsBadNamesAndFiles) {
    std::string error;
    EXPECT_FALSE(TimeZone::FromDatabase("../../etc/passwd", &error));
    EXPECT_NE(error.find("not a time zone"), std::string::npos);
    EXPECT_FALSE(TimeZone::FromDatabase("Mars/Olympus_Mons", &error));
    EXPECT_NE(error.find("unknown"), std::string::npos);
    EXPECT_FALSE(TimeZone::FromTzif("TZif2", "short", &error));
    // 44 bytes are exactly one header, and byte 35 is the low byte of the transition count.
    std::string truncated(44, '\0');
    truncated.replace(0, 5, "TZif2");
    truncated[35] = 5;  // five transitions that are not there
    EXPECT_FALSE(TimeZone::FromTzif(truncated, "truncated", &error));
}

TEST(TimeZone, FixedOffsets) {
    const auto zone = TimeZone::Fixed(TimeSpan::FromMinutes(330));
    EXPECT_EQ(zone->Name(), "UTC+05:30");
    EXPECT_EQ(zone->ToUtc(DateTime(2026, 1, 1, 5, 30)), Utc(2026, 1, 1, 0));
    EXPECT_EQ(TimeZone::Utc()->Name(), "UTC");
}

}  // namespace
}  // namespace Engine

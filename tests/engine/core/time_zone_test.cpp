#include "engine/core/time_zone.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace Engine {
namespace {

DateTime Utc(int y, int mo, int d, int h, int mi = 0, int s = 0) {
    return DateTime(y, mo, d, h, mi, s, 0, DateTimeKind::Utc);
}

struct OffsetCase {
    DateTime utc;
    double hours;
};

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
    ExpectOffsets(*berlin, {{Utc(2091, 3, 25, 0, 59), 1}, {Utc(2091, 3, 25, 1), 2}, {Utc(2091, 10, 28, 1), 1}});
    // 2091: second Sunday of March is the 11th, first Sunday of November the 4th.
    ExpectOffsets(*newYork, {{Utc(2091, 3, 11, 6, 59), -5},
                             {Utc(2091, 3, 11, 7), -4},
                             {Utc(2091, 11, 4, 5, 59), -4},
                             {Utc(2091, 11, 4, 6), -5}});
    ExpectOffsets(*newYork, {{Utc(2026, 3, 8, 7), -4}, {Utc(2026, 3, 8, 6, 59), -5}, {Utc(2026, 11, 1, 6), -5}});
}

TEST(TimeZone, LocalTimesInGapsAndOverlaps) {
    const auto berlin = TimeZone::FromDatabase("Europe/Berlin");
    const auto newYork = TimeZone::FromDatabase("America/New_York");
    ASSERT_TRUE(berlin && newYork);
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
        EXPECT_EQ(c.zone->ToUtc(c.local).Kind(), DateTimeKind::Utc);
    }
    EXPECT_EQ(berlin->ToLocal(Utc(2026, 10, 25, 0, 30)), DateTime(2026, 10, 25, 2, 30));
    EXPECT_EQ(berlin->ToLocal(Utc(2026, 10, 25, 0, 30)).Kind(), DateTimeKind::Local);
}

TEST(TimeZone, CurrentZoneDrivesDateTimeConversions) {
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

TEST(TimeZone, RejectsBadNamesAndFiles) {
    std::string error;
    EXPECT_FALSE(TimeZone::FromDatabase("../../etc/passwd", &error));
    EXPECT_NE(error.find("not a time zone"), std::string::npos);
    EXPECT_FALSE(TimeZone::FromDatabase("Mars/Olympus_Mons", &error));
    EXPECT_NE(error.find("unknown"), std::string::npos);
    EXPECT_FALSE(TimeZone::FromTzif("TZif2", "short", &error));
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

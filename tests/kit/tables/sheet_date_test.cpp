#include "kit/tables/sheet_date.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace GameKit {
namespace {

using Engine::DateTime;
using Engine::DateTimeKind;

DateTime Local(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return DateTime(y, mo, d, h, mi, s, 0, DateTimeKind::Local);
}

// The date cells of the ad-break table and of the daily free song table, read the same way.
TEST(SheetDateTest, ReadsTheFormsSheetsWriteAndNothingElse) {
    struct Case {
        std::string_view text;
        std::optional<DateTime> expected;
    };
    const Case cases[] = {
        // The exact export forms, with and without a time.
        {"2026-06-09", Local(2026, 6, 9)},
        {"2026-06-09 23:59", Local(2026, 6, 9, 23, 59)},
        {"2025-6-9", Local(2025, 6, 9)},
        {"6/9/2026", Local(2026, 6, 9)},
        {"06/09/2026 7:05", Local(2026, 6, 9, 7, 5)},
        {"06/05/2025 13:45", Local(2025, 6, 5, 13, 45)},
        // The spreadsheet's long form: the zone tail dropped, any letter case, no time, another zone name.
        {"Tue Jun 09 2026 10:00:00 GMT+0700 (Indochina Time)", Local(2026, 6, 9, 10)},
        {"  Tue Jun 3 2025 18:30:00 gmt-0500 (EST)", Local(2025, 6, 3, 18, 30)},
        {"TUE jun 09 2026", Local(2026, 6, 9)},
        {"Wed Sep 9 2026 10:00:00 UTC", Local(2026, 9, 9, 10)},
        {"Wed Sept 9 2026 10:00:00", Local(2026, 9, 9, 10)},
        // A weekday that is not the date's makes it no date, in either reading.
        {"Tue Jun 02 2025 00:00:00 GMT+0700", std::nullopt},
        {"Monday, 9 Jun 2026", std::nullopt},
        {"Tue Jux 09 2026", std::nullopt},
        {"Xyz Jun 09 2026", std::nullopt},
        // Other common ways, read by the general reading.
        {"2026/06/09", Local(2026, 6, 9)},
        {"2026.6.9 18:30", Local(2026, 6, 9, 18, 30)},
        {"June 9, 2026", Local(2026, 6, 9)},
        {"Tuesday, 9 Jun 2026", Local(2026, 6, 9)},
        {"2026-06-09T08:15:30", Local(2026, 6, 9, 8, 15, 30)},
        {"6-9-2026 12:05 AM", Local(2026, 6, 9, 0, 5)},
        {"Jun 9 2026 3:05 pm", Local(2026, 6, 9, 15, 5)},
        {"6/9/26", Local(2026, 6, 9)},
        {"12/31/99 23:00", Local(1999, 12, 31, 23)},
        // ISO 8601 with a zone: the same moment in local time.
        {"2025-06-08T10:00:00Z", DateTime(2025, 6, 8, 10, 0, 0, 0, DateTimeKind::Utc).ToLocalTime()},
        // Out of range, incomplete, or no date at all.
        {"2026-02-30", std::nullopt},
        {"2025-13-01", std::nullopt},
        {"2026/13/01", std::nullopt},
        {"June 2026", std::nullopt},
        {"Juin 9, 2026", std::nullopt},
        {"9 June 2026 13:00 PM", std::nullopt},
        {"26/6/9", std::nullopt},
        {"6/9/026", std::nullopt},
        {"Tue Jun 09 26 10:00:00", std::nullopt},
        {"tomorrow", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto read = ReadSheetDate(c.text);
        ASSERT_EQ(c.expected.has_value(), read.has_value()) << c.text;
        if (read) {
            EXPECT_EQ(c.expected->Ticks(), read->Ticks()) << c.text;
            EXPECT_EQ(DateTimeKind::Local, read->Kind()) << c.text;
        }
    }
}

}  // namespace
}  // namespace GameKit

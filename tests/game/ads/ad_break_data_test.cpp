#include "game/ads/ad_break_data.h"

#include <gtest/gtest.h>

namespace Cadenzo {
namespace {

using Engine::DateTime;

DateTime Day(int y, int m, int d, int h = 12) { return DateTime(y, m, d, h, 0, 0, 0, Engine::DateTimeKind::Local); }

TEST(AdBreakDataTest, TheHeaderIsFoundInAnyCaseAndSpacingAfterBlankLines) {
    const auto configs =
        AdBreakData::Parse("\n\t\n START date\tEnd Date\tadbreak ASSETS\n2026-06-01\t2026-06-30\ta.png\n");
    ASSERT_EQ(configs.size(), 1u);
    EXPECT_EQ(configs[0].AdBreakAssets, std::vector<std::string>{"a.png"});
    ASSERT_TRUE(configs[0].EndDate);
}

TEST(AdBreakDataTest, RowsWithoutADateOrAssetsFeedTheCampaignBefore) {
    const auto configs = AdBreakData::Parse(
        "Start Date\tEnd Date\tAd Break Assets\n"
        "2026-06-01\t\ta.png, b.png;c.png\n"
        "2026-07-01\t\t\n"  // no assets: dropped
        "not a date\td.png\n"
        "6/9/2026\tnonsense\t\"e.png\n\"\"f.png\"\"\"\n");
    ASSERT_EQ(configs.size(), 2u);
    EXPECT_EQ(configs[0].AdBreakAssets,
              (std::vector<std::string>{"a.png", "b.png", "c.png", "not", "a", "date", "d.png"}));
    EXPECT_FALSE(configs[1].EndDate);  // a cell that is no date: open-ended
    EXPECT_EQ(configs[1].AdBreakAssets, (std::vector<std::string>{"e.png", "f.png"}));
}

TEST(AdBreakDataTest, DatesInTheTableForms) {
    struct Case {
        const char* text;
        std::optional<DateTime> expected;
    };
    for (const Case& c :
         {Case{"2026-06-09", Day(2026, 6, 9, 0)}, Case{"2026-06-09 23:59", DateTime(2026, 6, 9, 23, 59)},
          Case{"6/9/2026", Day(2026, 6, 9, 0)}, Case{"06/09/2026 7:05", DateTime(2026, 6, 9, 7, 5)},
          Case{"Tue Jun 09 2026 10:00:00 GMT+0700 (Indochina Time)", DateTime(2026, 6, 9, 10)},
          Case{"2026-02-30", std::nullopt}, Case{"", std::nullopt}, Case{"soon", std::nullopt},
          // The spreadsheet's long form: any letter case, no time, or a zone name other than GMT after the time.
          Case{"TUE jun 09 2026", Day(2026, 6, 9, 0)}, Case{"Tue Sep 9 2026 10:00:00 UTC", DateTime(2026, 9, 9, 10)},
          Case{"Tue Sept 9 2026 10:00:00", DateTime(2026, 9, 9, 10)}, Case{"Tue Jux 09 2026", std::nullopt},
          // Other common ways of writing a date, read by the general parser.
          Case{"2026/06/09", Day(2026, 6, 9, 0)}, Case{"2026.6.9 18:30", DateTime(2026, 6, 9, 18, 30)},
          Case{"June 9, 2026", Day(2026, 6, 9, 0)}, Case{"Tuesday, 9 Jun 2026", Day(2026, 6, 9, 0)},
          Case{"2026-06-09T08:15:30", DateTime(2026, 6, 9, 8, 15, 30)},
          Case{"6-9-2026 12:05 AM", DateTime(2026, 6, 9, 0, 5)},
          Case{"Jun 9 2026 3:05 pm", DateTime(2026, 6, 9, 15, 5)}, Case{"June 2026", std::nullopt},
          Case{"Juin 9, 2026", std::nullopt}, Case{"2026/13/01", std::nullopt},
          Case{"9 June 2026 13:00 PM", std::nullopt}, Case{"26/6/9", std::nullopt},
          // A two-digit year last is windowed as spreadsheets do; a year of one or three digits is none.
          Case{"6/9/26", Day(2026, 6, 9, 0)}, Case{"12/31/99 23:00", DateTime(1999, 12, 31, 23)},
          Case{"6/9/026", std::nullopt}, Case{"Tue Jun 09 26 10:00:00", std::nullopt}}) {
        const auto parsed = AdBreakData::TryParseDate(c.text);
        ASSERT_EQ(parsed.has_value(), c.expected.has_value()) << c.text;
        if (parsed) EXPECT_EQ(parsed->Ticks(), c.expected->Ticks()) << c.text;
    }
}

TEST(AdBreakDataTest, ACampaignCoversWholeCalendarDays) {
    const AdBreakData lateStart{DateTime(2026, 6, 9, 23, 59), Day(2026, 6, 10), {"a"}};
    EXPECT_FALSE(lateStart.IsInRange(Day(2026, 6, 8, 23)));
    EXPECT_TRUE(lateStart.IsInRange(Day(2026, 6, 9, 0)));
    EXPECT_TRUE(lateStart.IsInRange(DateTime(2026, 6, 10, 23, 59)));
    EXPECT_FALSE(lateStart.IsInRange(Day(2026, 6, 11, 0)));
    const AdBreakData backwards{Day(2026, 6, 10), Day(2026, 6, 9), {"a"}};
    EXPECT_FALSE(backwards.IsInRange(Day(2026, 6, 9)));
    EXPECT_FALSE(backwards.IsInRange(Day(2026, 6, 10)));
    const AdBreakData forever{Day(2026, 6, 10), std::nullopt, {"a"}};
    EXPECT_TRUE(forever.IsInRange(Day(2099, 1, 1)));
}

}  // namespace
}  // namespace Cadenzo

/*
 * Checks how tab-separated text becomes ad-break campaigns and which days a campaign covers. Parse
 * finds the header, opens a campaign for a row with a start date and assets, and gives the words
 * of undated rows to the campaign before; IsInRange then compares calendar days.
 */
#include "game/ads/ad_break_data.h"

#include <gtest/gtest.h>

namespace Cadenzo {
namespace {

using Engine::DateTime;

// The default hour is noon, so tests that pass no hour stay clear of the day's edges.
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
    // The July row was dropped, so the undated row after it feeds the June campaign. Its first
    // cell is split at blanks like a list of assets, which is why "not", "a" and "date" appear.
    EXPECT_EQ(configs[0].AdBreakAssets,
              (std::vector<std::string>{"a.png", "b.png", "c.png", "not", "a", "date", "d.png"}));
    EXPECT_FALSE(configs[1].EndDate);  // a cell that is no date: open-ended
    // The quoted cell runs over a line break and holds doubled quotes; neither ends up in the
    // names.
    EXPECT_EQ(configs[1].AdBreakAssets, (std::vector<std::string>{"e.png", "f.png"}));
}

TEST(AdBreakDataTest, ACampaignCoversWholeCalendarDays) {
    const AdBreakData lateStart{DateTime(2026, 6, 9, 23, 59), Day(2026, 6, 10), {"a"}};
    EXPECT_FALSE(lateStart.IsInRange(Day(2026, 6, 8, 23)));
    EXPECT_TRUE(lateStart.IsInRange(Day(2026, 6, 9, 0)));
    EXPECT_TRUE(lateStart.IsInRange(DateTime(2026, 6, 10, 23, 59)));
    EXPECT_FALSE(lateStart.IsInRange(Day(2026, 6, 11, 0)));
    // An end before the start covers no day, not even either of its own two dates.
    const AdBreakData backwards{Day(2026, 6, 10), Day(2026, 6, 9), {"a"}};
    EXPECT_FALSE(backwards.IsInRange(Day(2026, 6, 9)));
    EXPECT_FALSE(backwards.IsInRange(Day(2026, 6, 10)));
    const AdBreakData forever{Day(2026, 6, 10), std::nullopt, {"a"}};
    EXPECT_TRUE(forever.IsInRange(Day(2099, 1, 1)));
}

}  // namespace
}  // namespace Cadenzo

/*
 * Checks the estimate of a player's place from the top scores alone. A score on the list gets its
 * exact place; a lower one is put on a straight line from the lowest listed score to zero, which
 * stands at a given percentage of all players.
 */
#include "game/online/rank_estimate.h"

#include <gtest/gtest.h>

namespace Cadenzo {
namespace {

TEST(RankEstimate, ExactPlacesEstimatesAndTheCasesThatCannotBeComputed) {
    struct Case {
        std::int64_t mine;
        std::vector<std::int64_t> scores;
        int pointA, zeroPercent;
        std::int64_t players;
        std::int64_t rank;
        double top;
        bool extrapolated;
        const char* message;
    };
    // First row: 700 stands at 3 of 1000, or 0.3%, and zero at 90%. A score of 500 lies 200/700 of
    // the way, about 25.93%, which is cut to place 259 and gives 25.9%. In the fourth row the line
    // ends at 150%, so the place is held to the 100 players.
    const std::vector<Case> cases{
        {500, {900, 800, 700}, 3, 90, 1000, 259, 25.9, true, "Extrapolated Result (Est. Rank: ~259)"},
        {800, {900, 800, 700}, 3, 90, 1000, 2, 0.2, false, "You are in the Top 3! Rank: ~2"},
        {100, {900, 800, 700}, 3, 90, 3, 2, 66.67, true, "Your score is 0 or very low (Below 90%)"},
        {0, {10}, 1, 150, 100, 100, 100, true, "Extrapolated Result (Est. Rank: ~100)"},
        {-1, {10, 0}, 2, 90, 100, 0, 0, true, "Score distribution is flat. Cannot extrapolate."},
        {5, {}, 2, 90, 100, 0, 0, false, "Score list is empty. Cannot calculate."},
        {5, {10}, 2, 90, 0, 0, 0, false, "Total players is 0. Cannot calculate."},
    };
    for (const auto& c : cases) {
        RankResult r = GetExtrapolatedRank(c.mine, c.scores, c.pointA, c.zeroPercent, c.players);
        EXPECT_EQ(r.EstimatedRank, c.rank) << c.message;
        EXPECT_DOUBLE_EQ(r.TopPercent, c.top) << c.message;
        EXPECT_EQ(r.IsExtrapolated, c.extrapolated) << c.message;
        EXPECT_EQ(r.Message, c.message);
    }
    // The worked example: 500000 players, a full board whose lowest row scores 10000, a player with 5000.
    std::vector<std::int64_t> board(200, 20000);
    board.back() = 10000;
    // 200 of 500000 is 0.04%, and half of the remaining 89.96 is 44.98, together 45.02.
    RankResult half = GetExtrapolatedRank(5000, board, 200, 90, 500000);
    EXPECT_DOUBLE_EQ(half.TopPercent, 45.02);
    EXPECT_EQ(ShownTopPercent(half), 45);
    RankResult none;  // a failed calculation is 0: held to 1 by the status bar, which shows only real estimates
    EXPECT_EQ(ShownTopPercent(none), 1);
}

}  // namespace
}  // namespace Cadenzo

/*
 * Turns a score and a board's fetched scores into a rank and two percentages. A score that reaches
 * the reference row is ranked by counting the rows above it; a lower one is placed on a straight
 * line falling to zero. Both paths end in the same percentile step, while inputs that allow no
 * rank return early with only a message and rank 0.
 */
#include "game/online/rank_estimate.h"

#include "engine/core/text_format.h"

#include <algorithm>
#include <cmath>

namespace Cadenzo {

namespace {
double Round2(double value) { return Engine::RoundHalfToEven(value * 100) / 100; }
}  // namespace

RankResult GetExtrapolatedRank(std::int64_t myScore, const std::vector<std::int64_t>& topScores, int rankForPointA,
                               int percentIsZeroScore, std::int64_t totalPlayers) {
    RankResult result;
    if (totalPlayers < 1) {
        result.Message = "Total players is 0. Cannot calculate.";
        return result;
    }
    if (topScores.empty()) {
        result.Message = "Score list is empty. Cannot calculate.";
        return result;
    }
    // Clamped to an existing row, so a board shorter than `rankForPointA` uses its last row.
    const int a = std::max(1, std::min(int(topScores.size()), rankForPointA));
    const double scoreA = double(topScores[std::size_t(a - 1)]);
    const double mine = double(myScore);
    std::int64_t rank = 0;
    if (mine >= scoreA) {
        rank = 1;
        for (std::int64_t score : topScores) {
            // Stops at the first score not above ours, so ties share the better place: 80 among
            // 90, 80, 80 is rank 2.
            if (double(score) <= mine) break;
            ++rank;
        }
        result.Message = "You are in the Top " + std::to_string(a) + "! Rank: ~" + std::to_string(rank);
    } else {
        result.IsExtrapolated = true;
        const auto zeroRank = std::int64_t(double(percentIsZeroScore) / 100.0 * double(totalPlayers));
        // The line needs its zero point beyond row `a`; otherwise the division below would be by
        // zero or the slope would turn upward.
        if (zeroRank <= a) {
            rank = zeroRank;
            result.Message = "Your score is 0 or very low (Below " + std::to_string(percentIsZeroScore) + "%)";
        } else {
            const double slope = (0 - scoreA) / double(zeroRank - a);
            if (slope == 0) {
                result.Message = "Score distribution is flat. Cannot extrapolate.";
                return result;
            }
            // With a = 100, scoreA = 1000, zeroRank = 5000 and a score of 500, x is 100 + 500 *
            // 4.9 = 2550; of 10000 players that is percentile 74.5, top 25.5.
            double x = (slope * a - scoreA + mine) / slope;
            x = std::min(std::max(x, double(a)), double(totalPlayers));
            rank = std::int64_t(Engine::RoundHalfToEven(x));
            result.Message = "Extrapolated Result (Est. Rank: ~" + std::to_string(rank) + ")";
        }
    }
    const double p = double(totalPlayers - rank) / double(totalPlayers) * 100;
    result.Percentile = Round2(p);
    result.TopPercent = Round2(100 - p);
    result.EstimatedRank = rank;
    return result;
}

// 25.5 shows as 25, 0.4 is raised to 1 and 73.2 is held at 50.
int ShownTopPercent(const RankResult& result) { return std::clamp(int(std::trunc(result.TopPercent)), 1, 50); }

}  // namespace Cadenzo

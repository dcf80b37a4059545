#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Cadenzo {

/// A player's place read from a board's fetched scores, or estimated below them.
struct RankResult {
    std::int64_t EstimatedRank = 0;  ///< 0 when no place could be computed
    double Percentile = 0;           ///< share of players below, in percent, 2 decimals
    double TopPercent = 0;           ///< 100 minus the percentile, 2 decimals
    std::string Message;
    bool IsExtrapolated = false;
};

/// The place of `myScore` among `topScores` (highest first) when it reaches the row `rankForPointA`; below it, read
/// off the line that falls from that row's score to zero at `percentIsZeroScore` percent of `totalPlayers`.
RankResult GetExtrapolatedRank(std::int64_t myScore, const std::vector<std::int64_t>& topScores, int rankForPointA,
                               int percentIsZeroScore, std::int64_t totalPlayers);

/// The whole top percent the status bar shows: the estimate truncated and held to 1..50.
int ShownTopPercent(const RankResult& result);

}  // namespace Cadenzo

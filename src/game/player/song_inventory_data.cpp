/*
 * Turns a run's star count into stored stars and medal, and a stored medal into separate counters
 * for score totals.
 */
#include "game/player/song_inventory_data.h"

#include "game/gameplay/game_stats.h"

#include <algorithm>

namespace Cadenzo {

SongStatsData SongStatsData::Clone(const SongStatsData& source) {
    SongStatsData copy;
    copy.starCollected = source.starCollected;
    copy.medalCollected = source.medalCollected;
    copy.maxScore = source.maxScore;
    return copy;
}

SongStatsData SongStatsData::CloneFromGameStats(const GameStats& gameStats) {
    return SongInventoryData::GameStatsToSongStats(gameStats);
}

SongInventoryData::SongStatistics SongInventoryData::GetSongStatistics(const SongStatsData* stats) {
    if (!stats) return {};
    const int medal = stats->medalCollected;
    // At most one counter is 1, and a medal above 3 still counts as diamond.
    return {stats->maxScore, medal >= 3 ? 1 : 0, medal == 2 ? 1 : 0, medal == 1 ? 1 : 0};
}

SongStatsData SongInventoryData::GameStatsToSongStats(const GameStats& gameStats) {
    SongStatsData stats;
    stats.starCollected = std::max(0, std::min(gameStats.StarCollected(), 3));
    // One count feeds both fields: 5 gives 3 stars and medal 2, while 2 gives 2 stars and medal 0.
    stats.medalCollected = std::max(0, gameStats.StarCollected() - 3);
    stats.maxScore = std::max(0, gameStats.ScoreInt());
    return stats;
}

}  // namespace Cadenzo

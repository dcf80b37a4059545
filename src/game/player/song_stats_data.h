#pragma once

#include "engine/core/fields.h"

namespace Cadenzo {

class GameStats;

/// The best of a song in one mode.
struct SongStatsData final {
    /// Bought in this mode (coins, a video, a skip-it item, a gift or a tune-box reward).
    bool isBought = false;
    /// Best stars, 0 to 3.
    int starCollected = 0;
    /// Best medal, 0 to 3: 1 gold, 2 platinum, 3 diamond.
    int medalCollected = 0;
    int maxScore = 0;

    static SongStatsData Empty() { return {}; }
    /// The best values without the purchase: `isBought` stays false.
    static SongStatsData Clone(const SongStatsData& source);
    /// One run's values.
    static SongStatsData CloneFromGameStats(const GameStats& gameStats);

    static constexpr auto Fields() {
        return Engine::Fields(Engine::Field("isBought", &SongStatsData::isBought),
                              Engine::Field("starCollected", &SongStatsData::starCollected),
                              Engine::Field("medalCollected", &SongStatsData::medalCollected),
                              Engine::Field("maxScore", &SongStatsData::maxScore));
    }
};

}  // namespace Cadenzo

#pragma once

#include "engine/core/fields.h"
#include "game/gameplay/game_mode.h"

#include <string>

namespace Cadenzo {

/// A period's best run of a song in one mode; the medal fields are 0 or 1.
struct BestScoreByType final {
    int bestScore = 0;
    int diamond = 0;
    int platinum = 0;
    int gold = 0;

    static constexpr auto Fields() {
        return Engine::Fields(Engine::Field("bestScore", &BestScoreByType::bestScore),
                              Engine::Field("diamond", &BestScoreByType::diamond),
                              Engine::Field("platinum", &BestScoreByType::platinum),
                              Engine::Field("gold", &BestScoreByType::gold));
    }
};

/// A period's best runs of one song.
struct BestScoreCache final {
    std::string songId;
    BestScoreByType singleBestScore;
    BestScoreByType duetBestScore;

    /// Writes the mode's entry; a mode other than Single and Duet is ignored.
    void SaveBestScore(GameMode mode, int bestScore, int diamond, int platinum, int gold);
    /// The mode's entry; a fresh zero entry, not stored, for any other mode.
    BestScoreByType GetBestScore(GameMode mode) const;

    static constexpr auto Fields() {
        return Engine::Fields(Engine::Field("songId", &BestScoreCache::songId),
                              Engine::Field("singleBestScore", &BestScoreCache::singleBestScore),
                              Engine::Field("duetBestScore", &BestScoreCache::duetBestScore));
    }
};

}  // namespace Cadenzo

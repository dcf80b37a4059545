#pragma once

#include "engine/core/fields.h"
#include "game/gameplay/game_mode.h"
#include "game/player/song_stats_data.h"

#include <string>

namespace Cadenzo {

/// The player's record of one song ever bought or played.
struct SongInventoryData final {
    /// One mode's best as separate medal counters (0 or 1 each).
    struct SongStatistics {
        int score = 0;
        int diamond = 0;
        int platinum = 0;
        int gold = 0;
        bool operator==(const SongStatistics&) const = default;
    };

    std::string songId;
    SongStatsData songStatsNormalMode;
    SongStatsData songStatsDuetMode;

    SongInventoryData() = default;
    explicit SongInventoryData(std::string id) : songId(std::move(id)) {}

    /// Duet for Duet, Single for anything else.
    SongStatsData& GetStatsByMode(GameMode mode) {
        return mode == GameMode::Duet ? songStatsDuetMode : songStatsNormalMode;
    }
    const SongStatsData& GetStatsByMode(GameMode mode) const {
        return mode == GameMode::Duet ? songStatsDuetMode : songStatsNormalMode;
    }
    int GetMaxScoreByMode(GameMode mode) const { return GetStatsByMode(mode).maxScore; }
    /// Marks the mode bought; nothing is saved.
    void BuySong(GameMode mode) { GetStatsByMode(mode).isBought = true; }

    /// All zero for a missing record.
    static SongStatistics GetSongStatistics(const SongStatsData* stats);
    static SongStatsData GameStatsToSongStats(const GameStats& gameStats);

    static constexpr auto Fields() {
        return Engine::Fields(Engine::Field("songId", &SongInventoryData::songId),
                              Engine::Field("songStatsNormalMode", &SongInventoryData::songStatsNormalMode),
                              Engine::Field("songStatsDuetMode", &SongInventoryData::songStatsDuetMode));
    }
};

}  // namespace Cadenzo

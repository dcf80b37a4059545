#pragma once

#include "engine/core/date_time.h"
#include "engine/core/fields.h"
#include "engine/core/stable_list.h"
#include "game/gameplay/game_mode.h"
#include "game/player/best_score_cache.h"
#include "game/player/time_type.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Cadenzo {

struct SongInventoryData;

/// One score window: for its period, the sum of each song's best Single run and best Duet run, with their medals.
struct StatsCollectedData final {
    std::int64_t totalScore = 0;
    int totalDiamond = 0;
    int totalPlatinum = 0;
    int totalGold = 0;
    /// Epoch seconds of the run that opened the current period; 0 for the lifetime window and an unused one.
    std::int64_t dataAtTimeEpoch = 0;
    TimeType timeType = TimeType::Lifetime;
    /// The period's best runs per song.
    Engine::StableList<BestScoreCache> bestScoreCaches;

    StatsCollectedData() = default;
    explicit StatsCollectedData(TimeType type) : timeType(type) {}

    /// Records one run made at `timeCheck` (Utc or Local, as `isUtc` says): a run in the window's period replaces
    /// that song and mode's best when it beats it; a run in a new period restarts the window with it.
    void TryAddOrSetData(const std::string& songId, GameMode gameMode, int score, int diamond, int platinum, int gold,
                         Engine::DateTime timeCheck, bool isUtc, bool checkDaily);
    void UpdateBestScoreCache(const std::string& songId, GameMode gameMode, int bestScore, int diamond, int platinum,
                              int gold);
    /// Adds both modes' best values of a song record, without looking at the caches.
    void CheckAddBySongUserAndSkipCheckBestScore(const SongInventoryData& songData);
    void AddData(std::int64_t score, int diamond, int platinum, int gold);
    void SetData(int score, int diamond, int platinum, int gold);
    /// The window's period has passed (never for the lifetime window).
    bool IsTimeOutOfDate() const;

    /// Zero totals; the day and week types start their period now.
    static StatsCollectedData CreateEmptyStats(TimeType type);

    static constexpr auto Fields() {
        return Engine::Fields(Engine::Field("totalScore", &StatsCollectedData::totalScore),
                              Engine::Field("totalDiamond", &StatsCollectedData::totalDiamond),
                              Engine::Field("totalPlatinum", &StatsCollectedData::totalPlatinum),
                              Engine::Field("totalGold", &StatsCollectedData::totalGold),
                              Engine::Field("dataAtTimeEpoch", &StatsCollectedData::dataAtTimeEpoch),
                              Engine::Field("timeType", &StatsCollectedData::timeType),
                              Engine::Field("bestScoreCaches", &StatsCollectedData::bestScoreCaches));
    }

private:
    BestScoreCache* FindCache(std::string_view songId);
};

}  // namespace Cadenzo

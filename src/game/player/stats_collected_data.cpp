/*
 * Keeps the totals of one score window in step with the best runs behind them. A run goes through
 * TryAddOrSetData, which either swaps a song's old best for the new one in the totals or starts
 * the window again, then stores the run in the song's cache entry. The totals stay right only
 * while each cached best is the amount already counted for that song and mode. AddData, SetData
 * and CheckAddBySongUserAndSkipCheckBestScore change the totals alone.
 */
#include "game/player/stats_collected_data.h"

#include "engine/core/log.h"
#include "game/player/song_inventory_data.h"
#include "kit/time/timer.h"
#include "kit/time/timer_extension.h"

namespace Cadenzo {

using GameKit::TimerExtension;

void BestScoreCache::SaveBestScore(GameMode mode, int bestScore, int diamond, int platinum, int gold) {
    BestScoreByType* entry = mode == GameMode::Single ? &singleBestScore
                             : mode == GameMode::Duet ? &duetBestScore
                                                      : nullptr;
    // Modes other than Single and Duet have no slot, so their result is dropped.
    if (!entry) return;
    *entry = {bestScore, diamond, platinum, gold};
}

BestScoreByType BestScoreCache::GetBestScore(GameMode mode) const {
    if (mode == GameMode::Single) return singleBestScore;
    if (mode == GameMode::Duet) return duetBestScore;
    return {};
}

BestScoreCache* StatsCollectedData::FindCache(std::string_view songId) {
    for (auto& cache : bestScoreCaches)
        if (cache.songId == songId) return &cache;
    return nullptr;
}

// The period comes from isUtc and checkDaily, not from timeType, so the caller must pass flags
// that fit this window.
void StatsCollectedData::TryAddOrSetData(const std::string& songId, GameMode gameMode, int score, int diamond,
                                         int platinum, int gold, Engine::DateTime timeCheck, bool isUtc,
                                         bool checkDaily) {
    const Engine::DateTime periodTime = isUtc ? TimerExtension::FromEpochToUtcDateTime(dataAtTimeEpoch)
                                              : TimerExtension::FromEpochToLocalDateTime(dataAtTimeEpoch);
    const bool samePeriod = checkDaily ? TimerExtension::IsSameDay(timeCheck, periodTime, isUtc)
                                       : TimerExtension::IsSameWeek(timeCheck, periodTime, isUtc);
    if (samePeriod) {
        if (const BestScoreCache* cache = FindCache(songId)) {
            const BestScoreByType best = cache->GetBestScore(gameMode);
            // A tie keeps the earlier run, and a lower score adds nothing even with a better
            // medal.
            if (best.bestScore >= score) {
                Engine::Log::Info("Best score cache found for song {0}: {1} >= {2} => not add", songId, best.bestScore,
                                  score);
                return;
            }
            // Only the gain may remain: with a total of 500 and an old best of 100, a run of 150
            // gives 550. A mode not yet played reads as zeros, so nothing is taken off.
            totalScore -= best.bestScore;
            totalDiamond -= best.diamond;
            totalPlatinum -= best.platinum;
            totalGold -= best.gold;
        }
        AddData(score, diamond, platinum, gold);
    } else {
        // Bests from the old period must go with its totals, or they would block runs of the new
        // one or be subtracted from them.
        bestScoreCaches.clear();
        totalScore = score;
        totalDiamond = diamond;
        totalPlatinum = platinum;
        totalGold = gold;
        dataAtTimeEpoch = TimerExtension::ToEpoch(timeCheck);
    }
    // Comes last because it overwrites the best that the subtraction above reads.
    UpdateBestScoreCache(songId, gameMode, score, diamond, platinum, gold);
}

void StatsCollectedData::UpdateBestScoreCache(const std::string& songId, GameMode gameMode, int bestScore, int diamond,
                                              int platinum, int gold) {
    BestScoreCache* cache = FindCache(songId);
    if (!cache) {
        cache = &bestScoreCaches.emplace_back();
        cache->songId = songId;
    }
    cache->SaveBestScore(gameMode, bestScore, diamond, platinum, gold);
}

void StatsCollectedData::CheckAddBySongUserAndSkipCheckBestScore(const SongInventoryData& songData) {
    for (const SongStatsData* stats : {&songData.songStatsNormalMode, &songData.songStatsDuetMode}) {
        const auto values = SongInventoryData::GetSongStatistics(stats);
        AddData(values.score, values.diamond, values.platinum, values.gold);
    }
}

void StatsCollectedData::AddData(std::int64_t score, int diamond, int platinum, int gold) {
    totalScore += score;
    totalDiamond += diamond;
    totalPlatinum += platinum;
    totalGold += gold;
}

void StatsCollectedData::SetData(int score, int diamond, int platinum, int gold) {
    totalScore = score;
    totalDiamond = diamond;
    totalPlatinum = platinum;
    totalGold = gold;
}

// Both sides of each comparison use the same clock, UTC or local, and a time equal to the period's
// end still counts as inside it.
bool StatsCollectedData::IsTimeOutOfDate() const {
    switch (timeType) {
        case TimeType::DailyUtc:
            return TimerExtension::GetEndOfDay(TimerExtension::FromEpochToUtcDateTime(dataAtTimeEpoch)) <
                   GameKit::Timer::CurrentUtcTime();
        case TimeType::WeeklyUtc:
            return TimerExtension::GetEndOfWeek(TimerExtension::FromEpochToUtcDateTime(dataAtTimeEpoch), true) <
                   GameKit::Timer::CurrentUtcTime();
        case TimeType::DailyLocalTime:
            return TimerExtension::GetEndOfDay(TimerExtension::FromEpochToLocalDateTime(dataAtTimeEpoch)) <
                   GameKit::Timer::CurrentLocalTime();
        case TimeType::WeeklyLocalTime:
            return TimerExtension::GetEndOfWeek(TimerExtension::FromEpochToLocalDateTime(dataAtTimeEpoch), false) <
                   GameKit::Timer::CurrentLocalTime();
        default:
            return false;
    }
}

StatsCollectedData StatsCollectedData::CreateEmptyStats(TimeType type) {
    StatsCollectedData stats(type);
    // UTC serves the local types too, since an epoch names the same instant in every zone and is
    // turned into local time when read.
    if (type != TimeType::Lifetime) stats.dataAtTimeEpoch = TimerExtension::ToEpoch(GameKit::Timer::CurrentUtcTime());
    return stats;
}

}  // namespace Cadenzo

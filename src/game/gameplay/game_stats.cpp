#include "game/gameplay/game_stats.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Cadenzo {

int GameStats::ScoreInt() const {
    const double rounded = std::round(double(_score));
    constexpr double low = std::numeric_limits<int>::min(), high = std::numeric_limits<int>::max();
    if (!(rounded >= low)) return rounded > 0 ? int(high) : int(low);  // also NaN, which reads as the lowest
    return int(std::min(rounded, high));
}

void GameStats::AddToScore(double amount) {
    // The sum is kept in double precision, so that a flawless run adds up to the maximum exactly; the event and the
    // saved field carry a float. A record read back from a file carries only the float.
    if (float(_scoreSum) != _score) _scoreSum = _score;
    _scoreSum += amount;
    _score = float(_scoreSum);
    OnScoreStatsChanged(_score);
}

void GameStats::AddScoreWithMul(float score) { AddToScore(double(_multilplier) * score); }

void GameStats::AddScoreWithoutMul(float score) { AddToScore(score); }

bool GameStats::AddStreak() {
    ++_streakByMultiplier;
    ++_streakByTotal;
    OnTotalStreakChanged(_streakByTotal);
    OnStreakStatsChanged(_streakByMultiplier);
    return _streakByMultiplier >= Streak4ReachNextMultiplier;
}

void GameStats::SetMultiplier(int multiplier) {
    const int previous = _multilplier;
    _multilplier = multiplier;
    OnMultiplierStatsChanged(multiplier, previous);
}

void GameStats::SetStreakByMultiplier(int value) {
    _streakByMultiplier = value;
    OnStreakStatsChanged(value);
}

void GameStats::LostStreak(bool isDecreaseMultiplier) {
    if (isDecreaseMultiplier) SetMultiplier(std::max(_multilplier - 1, 1));
    SetStreakByMultiplier(0);
    _streakByTotal = 0;
    OnTotalStreakLost();
}

void GameStats::CollectStage() {
    ++_stage;
    OnStageStatsChanged(_stage);
}

float GameStats::GetProgressToNextMultiplier() const {
    if (Streak4ReachNextMultiplier <= 0) return 0;
    return float(_streakByMultiplier) / float(Streak4ReachNextMultiplier);
}

void GameStats::CheatStats(int maxScore) {
    _starCollected = 6;
    _score = float(maxScore);
}

void GameStats::WriteReadOnlyMembers(Engine::Json& object) const {
    object.Set("Stage", Stage());
    object.Set("Multiplier", Multiplier());
    object.Set("StreakByMultiplier", StreakByMultiplier());
    object.Set("StreakByTotal", StreakByTotal());
    object.Set("ScoreInt", ScoreInt());
    object.Set("StarCollected", StarCollected());
}

}  // namespace Cadenzo

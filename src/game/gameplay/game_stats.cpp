#include "game/gameplay/game_stats.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Cadenzo {

int GameStats::ScoreInt() const { return static_cast<int>(std::round(static_cast<double>(_score))); }

void GameStats::AddToScore(double amount) {
    // A record read back from a file carries only the float.
    if (static_cast<float>(_scoreSum) != _score) _scoreSum = _score;
    _scoreSum += amount;
    _score = static_cast<float>(_scoreSum);
    OnScoreStatsChanged.Invoke(_score);
}

void GameStats::AddScoreWithMul(float score) { AddToScore(static_cast<double>(_multilplier) * score); }

void GameStats::AddScoreWithoutMul(float score) { AddToScore(score); }

bool GameStats::AddStreak() {
    ++_streakByMultiplier;
    ++_streakByTotal;
    OnTotalStreakChanged.Invoke(_streakByTotal);
    OnStreakStatsChanged.Invoke(_streakByMultiplier);
    return _streakByMultiplier >= Streak4ReachNextMultiplier;
}

void GameStats::SetMultiplier(int multiplier) {
    const int previous = _multilplier;
    _multilplier = multiplier;
    OnMultiplierStatsChanged.Invoke(multiplier, previous);
}

void GameStats::SetStreakByMultiplier(int value) {
    _streakByMultiplier = value;
    OnStreakStatsChanged.Invoke(value);
}

void GameStats::LostStreak(bool isDecreaseMultiplier) {
    if (isDecreaseMultiplier) SetMultiplier(std::max(_multilplier - 1, 1));
    SetStreakByMultiplier(0);
    _streakByTotal = 0;
    OnTotalStreakLost.Invoke();
}

void GameStats::CollectStage() {
    ++_stage;
    OnStageStatsChanged.Invoke(_stage);
}

float GameStats::GetProgressToNextMultiplier() const {
    if (Streak4ReachNextMultiplier <= 0) return 0;
    return static_cast<float>(_streakByMultiplier) / static_cast<float>(Streak4ReachNextMultiplier);
}

void GameStats::CheatStats(int maxScore) {
    _starCollected = 6;
    SetScore(static_cast<float>(maxScore));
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

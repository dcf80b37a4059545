#pragma once

#include "engine/core/event.h"
#include "engine/core/fields.h"
#include "engine/core/json.h"

namespace Cadenzo {

/// The score record of one run: score, stars, streaks, multiplier, stage count and the count of each judgement.
/// Scoring writes it; the HUD, the figure and the theme follow it through the class-wide events below, which
/// outlive every run (subscribers remove themselves when they shut down). Saved, inside a queued home action,
/// with its stored fields first and the derived values after them; the derived values are never read back.
class GameStats final {
public:
    /// The new score.
    static inline Engine::Event<float> OnScoreStatsChanged;
    /// The new streak since the multiplier last changed.
    static inline Engine::Event<int> OnStreakStatsChanged;
    static inline Engine::Event<> OnTotalStreakLost;
    /// The new total streak.
    static inline Engine::Event<int> OnTotalStreakChanged;
    /// The new multiplier and the one before it; raised on every set, also when it did not change.
    static inline Engine::Event<int, int> OnMultiplierStatsChanged;
    /// The new stage count.
    static inline Engine::Event<int> OnStageStatsChanged;

    /// 0 to 6: up to 3 stars, and above 3 the medal (4 gold, 5 platinum, 6 diamond).
    int StarCollected() const { return _starCollected; }
    float Score() const { return _score; }
    /// The score rounded to the nearest whole number, halves away from zero (2.5 reads 3, -2.5 reads -3).
    int ScoreInt() const;
    int Stage() const { return _stage; }
    int Multiplier() const { return _multilplier; }
    int StreakByMultiplier() const { return _streakByMultiplier; }
    int StreakByTotal() const { return _streakByTotal; }

    /// Adds `score` times the multiplier.
    void AddScoreWithMul(float score);
    void AddScoreWithoutMul(float score);
    /// Raises both streaks; true when the streak by multiplier has reached the need for the next multiplier.
    bool AddStreak();
    void SetMultiplier(int multiplier);
    void SetStreakByMultiplier(int value);
    /// Drops the streaks, and the multiplier by one (not below 1) when asked.
    void LostStreak(bool isDecreaseMultiplier);
    void CollectStage();
    /// No event.
    void CollectStar() { ++_starCollected; }
    void SetStreakReachNextMultiplier(int value) { Streak4ReachNextMultiplier = value; }
    /// The streak by multiplier over the streak needed for the next one; 0 while that need is 0 or less; may pass
    /// 1 at the highest multiplier.
    float GetProgressToNextMultiplier() const;
    /// The tester's forced finish: a diamond run at `maxScore`. No event.
    void CheatStats(int maxScore);

    /// Streak by multiplier needed for the next multiplier; 0 until scoring sets it.
    int Streak4ReachNextMultiplier = 0;
    int PerfectPlus = 0;
    int Perfect = 0;
    int Great = 0;

    void WriteReadOnlyMembers(Engine::Json& object) const;

    static constexpr auto Fields() {
        return Engine::Fields(
            Engine::Field("_starCollected", &GameStats::_starCollected), Engine::Field("_score", &GameStats::_score),
            Engine::Field("_streakByMultiplier", &GameStats::_streakByMultiplier),
            Engine::Field("_streakByTotal", &GameStats::_streakByTotal),
            Engine::Field("_multilplier", &GameStats::_multilplier), Engine::Field("_stage", &GameStats::_stage),
            Engine::Field("Streak4ReachNextMultiplier", &GameStats::Streak4ReachNextMultiplier),
            Engine::Field("PerfectPlus", &GameStats::PerfectPlus), Engine::Field("Perfect", &GameStats::Perfect),
            Engine::Field("Great", &GameStats::Great));
    }

private:
    void AddToScore(double amount);

    int _starCollected = 0;
    float _score = 0;
    int _streakByMultiplier = 0;
    int _streakByTotal = 0;
    int _multilplier = 1;
    int _stage = 0;
    double _scoreSum = 0;
};

}  // namespace Cadenzo

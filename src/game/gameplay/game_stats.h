#pragma once

#include "engine/core/event.h"
#include "engine/core/fields.h"
#include "engine/core/json.h"

namespace Cadenzo {

/// The counters of one run: score, stars, streaks, multiplier, stages and judgements. Scoring writes it; the HUD,
/// the figure and the theme follow its class-wide change events. Saved (inside a queued home action) with its
/// stored fields first and the derived values after them; the derived values are never read back.
class GameStats final {
public:
    static inline Engine::Event<float> OnScoreStatsChanged;
    static inline Engine::Event<int> OnStreakStatsChanged;
    static inline Engine::Event<> OnTotalStreakLost;
    static inline Engine::Event<int> OnTotalStreakChanged;
    /// New multiplier, previous multiplier.
    static inline Engine::Event<int, int> OnMultiplierStatsChanged;
    static inline Engine::Event<int> OnStageStatsChanged;

    /// 0 to 6: up to 3 stars, and above 3 the medal (4 gold, 5 platinum, 6 diamond).
    int StarCollected() const { return _starCollected; }
    float Score() const { return _score; }
    /// The score rounded to the nearest whole number, halves away from zero.
    int ScoreInt() const;
    int Stage() const { return _stage; }
    int Multiplier() const { return _multilplier; }
    int StreakByMultiplier() const { return _streakByMultiplier; }
    int StreakByTotal() const { return _streakByTotal; }

    void SetStarCollected(int stars) { _starCollected = stars; }
    void SetScore(float score) {
        _score = score;
        _scoreSum = score;
    }
    void SetStage(int stage) { _stage = stage; }
    void SetStreakByTotal(int streak) { _streakByTotal = streak; }

    /// Adds the score times the multiplier. The sum is kept in double precision, so that a flawless run adds up
    /// to the profile's maximum exactly; the events and the saved field carry it as a float.
    void AddScoreWithMul(float score);
    void AddScoreWithoutMul(float score);
    /// Both streaks + 1; true when the streak at this multiplier reached the one needed for the next.
    bool AddStreak();
    /// Raises the change event also when the value stays.
    void SetMultiplier(int multiplier);
    void SetStreakByMultiplier(int value);
    void LostStreak(bool isDecreaseMultiplier);
    void CollectStage();
    void CollectStar() { ++_starCollected; }
    void SetStreakReachNextMultiplier(int value) { Streak4ReachNextMultiplier = value; }
    /// Streak at this multiplier over the streak needed; 0 while none is needed; may exceed 1 at the top.
    float GetProgressToNextMultiplier() const;
    /// The tester's forced finish: six stars and the given score, without events.
    void CheatStats(int maxScore);

    /// Hits needed to reach the next multiplier.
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

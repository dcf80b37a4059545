#pragma once

#include "engine/core/fields.h"
#include "game/gameplay/contact_types.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Cadenzo {

/// A song's difficulty as scoring knows it.
enum class DifficultyLevel { Normal = 0, Hard = 1, Extreme = 2 };

/// The scoring of one difficulty.
struct ScoreProfile final {
    DifficultyLevel profileLevel = DifficultyLevel::Normal;
    /// The score of a flawless run.
    int MaxScore = 0;
    int maxMutilpler = 1;
    /// Points taken off in the value formula: the run-up of the multiplier.
    int pointConstant = 0;
    /// Points of each stage tile, without multiplier.
    int stageBonus = 0;
    /// Factor of a bonus tick or a swipe-block hit, times perfectPlusScore.
    float longBonus = 0.2f;
    /// Value of one PerfectPlus point; computed for each song.
    float perfectPlusScore = 0;
    /// Score needed for star 1, 2, 3 ..., rising.
    std::vector<int> scoreThresholdEarnStar;

    /// 0 out of range.
    int GetScoreThreshold(int index) const;
    /// Sets perfectPlusScore so that a flawless run of n notes with p beat notes reaches MaxScore.
    void CalculateScore(float n, float p);

    static constexpr auto Fields() {
        using T = ScoreProfile;
        return Engine::Fields(Engine::Field("profileLevel", &T::profileLevel), Engine::Field("MaxScore", &T::MaxScore),
                              Engine::Field("maxMutilpler", &T::maxMutilpler),
                              Engine::Field("pointConstant", &T::pointConstant),
                              Engine::Field("stageBonus", &T::stageBonus), Engine::Field("longBonus", &T::longBonus),
                              Engine::Field("perfectPlusScore", &T::perfectPlusScore),
                              Engine::Field("scoreThresholdEarnStar", &T::scoreThresholdEarnStar));
    }
};

/// The score factor of a judgement, and (for a hit judged without a box) the fraction of half the figure's width
/// within which it is earned.
struct PerfectProfile final {
    PerfectLevel perfectLevel = PerfectLevel::PerfectPlus;
    float multilplier = 1;
    float threshold = 1;

    static constexpr auto Fields() {
        return Engine::Fields(Engine::Field("perfectLevel", &PerfectProfile::perfectLevel),
                              Engine::Field("multilplier", &PerfectProfile::multilplier),
                              Engine::Field("threshold", &PerfectProfile::threshold));
    }
};

/// After a lost streak, Greats are forgiven until progressThreshold hits are rebuilt or missedCountThreshold
/// Greats were forgiven.
struct LostStreakRule final {
    int progressThreshold = 0;
    int missedCountThreshold = 0;

    static constexpr auto Fields() {
        return Engine::Fields(Engine::Field("progressThreshold", &LostStreakRule::progressThreshold),
                              Engine::Field("missedCountThreshold", &LostStreakRule::missedCountThreshold));
    }
};

/// The rule of one multiplier.
struct StreakMultiplerRules final {
    int streakToNextMultipler = 1;
    LostStreakRule lossStreakRule;

    static constexpr auto Fields() {
        return Engine::Fields(Engine::Field("streakToNextMultipler", &StreakMultiplerRules::streakToNextMultipler),
                              Engine::Field("lossStreakRule", &StreakMultiplerRules::lossStreakRule));
    }
};

/// The scoring tables: a profile per difficulty, the judgement profiles in PerfectLevel order, a streak rule per
/// multiplier, and the colours of the multiplier display.
class ScoreModeConfig final {
public:
    std::vector<ScoreProfile> scoreProfiles;
    std::vector<PerfectProfile> perfectProfiles;
    /// Entry k for multiplier k + 1.
    std::vector<StreakMultiplerRules> streakMultiplerRules;
    /// "#RRGGBB", entry k for multiplier k + 1.
    std::vector<std::string> multiplierColors;
    std::string streakLostColor = "#A9A3D9";

    /// The shipped "ScoreModeConfig" resource.
    static std::shared_ptr<ScoreModeConfig> Load(std::string_view resourcePath = "ScoreModeConfig");
    /// The tables in `text`; text that does not parse gives empty tables (logged).
    static std::shared_ptr<ScoreModeConfig> Parse(std::string_view text);
    static ScoreModeConfig* Instance() { return _instance.get(); }
    /// A second instance is refused with an error line; the first stays.
    static void SetInstance(std::shared_ptr<ScoreModeConfig> instance);
    static void ResetInstance() { _instance.reset(); }

    /// nullptr out of range.
    ScoreProfile* GetScoreProfile(int index);
    ScoreProfile* GetScoreProfileByLevel(int level);
    /// The colour of a multiplier, clamped into the list.
    const std::string& GetMultiplierColor(int multiplier) const;

    static constexpr auto Fields() {
        using T = ScoreModeConfig;
        return Engine::Fields(Engine::Field("scoreProfiles", &T::scoreProfiles),
                              Engine::Field("perfectProfiles", &T::perfectProfiles),
                              Engine::Field("streakMultiplerRules", &T::streakMultiplerRules),
                              Engine::Field("multiplierColors", &T::multiplierColors),
                              Engine::Field("streakLostColor", &T::streakLostColor));
    }

private:
    static inline std::shared_ptr<ScoreModeConfig> _instance;
};

}  // namespace Cadenzo

template <>
struct Engine::EnumNames<Cadenzo::DifficultyLevel> {
    static constexpr std::pair<Cadenzo::DifficultyLevel, std::string_view> values[] = {
        {Cadenzo::DifficultyLevel::Normal, "Normal"},
        {Cadenzo::DifficultyLevel::Hard, "Hard"},
        {Cadenzo::DifficultyLevel::Extreme, "Extreme"}};
};

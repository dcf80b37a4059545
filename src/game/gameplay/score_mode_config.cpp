/*
 * Loads the scoring tables from JSON, looks entries up in them and computes the point value for a
 * song. Load reads the resource and passes its text to Parse; both return a config even on
 * failure, so callers get empty tables rather than null.
 */
#include "game/gameplay/score_mode_config.h"

#include "engine/core/json.h"
#include "engine/core/json_mapping.h"
#include "engine/core/log.h"
#include "engine/platform/resources.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Cadenzo {

int ScoreProfile::GetScoreThreshold(int index) const {
    if (index < 0 || index >= static_cast<int>(scoreThresholdEarnStar.size())) return 0;
    return scoreThresholdEarnStar[static_cast<std::size_t>(index)];
}

void ScoreProfile::CalculateScore(float n, float p) {
    // With multiplier 4, 100 notes, pointConstant 60 and 50 beat notes this is 400 - 60 + 10 =
    // 350.
    const float denominator = static_cast<float>(maxMutilpler) * n - static_cast<float>(pointConstant) + 0.2f * p;
    if (std::fabs(denominator) < 8 * std::numeric_limits<float>::min()) {
        Engine::Log::Error("Denominator is zero or too close to zero. Cannot divide by zero.");
        perfectPlusScore = 1;
        return;
    }
    // Three stage bonuses are set aside because they are scored separately: MaxScore 36500 and
    // stageBonus 500 leave 35000, and 35000 / 350 = 100.
    perfectPlusScore = static_cast<float>(MaxScore - 3 * stageBonus) / denominator;
}

std::shared_ptr<ScoreModeConfig> ScoreModeConfig::Load(std::string_view resourcePath) {
    auto text = Engine::Resources::LoadText(resourcePath);
    if (!text) {
        Engine::Log::Error("ScoreModeConfig: {} is missing", resourcePath);
        return std::make_shared<ScoreModeConfig>();
    }
    return Parse(*text);
}

std::shared_ptr<ScoreModeConfig> ScoreModeConfig::Parse(std::string_view text) {
    auto config = std::make_shared<ScoreModeConfig>();
    try {
        Engine::FromJson(Engine::Json::Parse(text), *config, Engine::JsonReadPolicy::Fresh());
    } catch (const std::exception& error) {
        Engine::Log::Error("ScoreModeConfig: {}", error.what());
    }
    return config;
}

void ScoreModeConfig::SetInstance(std::shared_ptr<ScoreModeConfig> instance) {
    if (_instance) {
        Engine::Log::Error("ScoreModeConfig instance already set");
        return;
    }
    _instance = std::move(instance);
}

ScoreProfile* ScoreModeConfig::GetScoreProfile(int index) {
    if (index < 0 || index >= static_cast<int>(scoreProfiles.size())) return nullptr;
    // Points into the vector, so it is valid only while scoreProfiles is not resized.
    return &scoreProfiles[static_cast<std::size_t>(index)];
}

// Searches by the stored level, so unlike GetScoreProfile it doesn't depend on list order.
ScoreProfile* ScoreModeConfig::GetScoreProfileByLevel(int level) {
    for (auto& profile : scoreProfiles)
        if (static_cast<int>(profile.profileLevel) == level) return &profile;
    return nullptr;
}

const std::string& ScoreModeConfig::GetMultiplierColor(int multiplier) const {
    // Static because the method returns a reference, which must outlive the call.
    static const std::string kWhite = "#F5F3FF";
    if (multiplierColors.empty()) return kWhite;
    const int index = std::clamp(multiplier - 1, 0, static_cast<int>(multiplierColors.size()) - 1);
    return multiplierColors[static_cast<std::size_t>(index)];
}

}  // namespace Cadenzo

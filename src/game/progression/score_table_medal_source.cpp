#include "game/progression/score_table_medal_source.h"

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/platform/resources.h"

namespace Cadenzo {

namespace {
constexpr const char* kTagNames[] = {"normal", "hard", "extreme"};
constexpr int kDifficulties = 3;
}  // namespace

ScoreTableMedalSource::ScoreTableMedalSource(std::string_view scoringTable) {
    auto table = Engine::Json::TryParse(scoringTable);
    const Engine::Json* profiles = table ? table->Find("scoreProfiles") : nullptr;
    if (!profiles || !profiles->IsArray()) {
        Engine::Log::Error("[Medal] the scoring table has no score profiles");
        return;
    }
    for (const Engine::Json& entry : profiles->AsArray()) {
        Profile profile;
        const Engine::Json* thresholds = entry.IsObject() ? entry.Find("scoreThresholdEarnStar") : nullptr;
        if (thresholds && thresholds->IsArray())
            for (const Engine::Json& value : thresholds->AsArray())
                profile.thresholds.push_back(value.IsNumber() ? value.AsInt64() : 0);
        _profiles.push_back(std::move(profile));
    }
}

std::shared_ptr<ScoreTableMedalSource> ScoreTableMedalSource::FromResources() {
    auto text = Engine::Resources::LoadText("ScoreModeConfig");
    return std::make_shared<ScoreTableMedalSource>(text ? *text : std::string());
}

std::optional<IMedalDetailSource::MedalScores> ScoreTableMedalSource::GetMedalScores(int difficulty) const {
    if (difficulty < 0 || difficulty >= static_cast<int>(_profiles.size())) return std::nullopt;
    const auto& t = _profiles[static_cast<std::size_t>(difficulty)].thresholds;
    auto at = [&t](std::size_t i) { return i < t.size() ? t[i] : 0; };
    return MedalScores{at(3), at(4), at(5)};
}

std::string ScoreTableMedalSource::GetSongDifficultyTagPicture(int difficulty) const {
    if (difficulty < 0 || difficulty >= kDifficulties) return {};
    return std::string("Tags/tag_") + kTagNames[difficulty];
}

}  // namespace Cadenzo

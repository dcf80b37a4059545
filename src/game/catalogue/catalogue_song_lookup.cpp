#include "game/catalogue/catalogue_song_lookup.h"

#include "engine/core/json.h"
#include "engine/core/json_mapping.h"
#include "engine/platform/resources.h"
#include "game/catalogue/song_data_config_asset.h"
#include "game/gameplay/score_mode_config.h"

namespace Cadenzo {

CatalogueSongLookup::CatalogueSongLookup(std::string_view scoringTable) {
    const auto table = Engine::Json::TryParse(scoringTable);
    const Engine::Json* profiles = table ? table->Find("scoreProfiles") : nullptr;
    if (!profiles || !profiles->IsArray()) return;
    // By each profile's own level, the first profile of a level winning, as scoring looks them up.
    for (const Engine::Json& entry : profiles->AsArray()) {
        const Engine::Json* max = entry.IsObject() ? entry.Find("MaxScore") : nullptr;
        ScoreProfile profile;
        if (!max || !max->IsNumber() || !Engine::FromJson(entry, profile)) continue;
        const auto level = std::size_t(profile.profileLevel);
        if (_maxScores.size() <= level) _maxScores.resize(level + 1);
        if (!_maxScores[level]) _maxScores[level] = profile.MaxScore;
    }
}

CatalogueSongLookup CatalogueSongLookup::FromResources() {
    const auto text = Engine::Resources::LoadText("ScoreModeConfig");
    return CatalogueSongLookup(text ? *text : std::string());
}

std::optional<int> CatalogueSongLookup::GetDifficultyByMode(std::string_view songId, GameMode mode) const {
    SongDataConfigAsset* catalogue = SongDataConfigAsset::Instance();
    const SongConfig* song = catalogue ? catalogue->GetSongConfig(songId) : nullptr;
    if (!song) return std::nullopt;
    return int(song->GetDifficultyEnumByMode(mode));
}

std::optional<int> CatalogueSongLookup::GetMaxScore(int difficulty) const {
    if (difficulty < 0 || difficulty >= int(_maxScores.size())) return std::nullopt;
    return _maxScores[std::size_t(difficulty)];
}

}  // namespace Cadenzo

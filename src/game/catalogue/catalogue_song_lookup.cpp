#include "game/catalogue/catalogue_song_lookup.h"

#include "game/catalogue/song_data_config_asset.h"
#include "game/gameplay/score_mode_config.h"

namespace Cadenzo {

CatalogueSongLookup::CatalogueSongLookup(std::shared_ptr<const ScoreModeConfig> table) : _table(std::move(table)) {}

CatalogueSongLookup::CatalogueSongLookup(std::string_view scoringTable)
    : CatalogueSongLookup(ScoreModeConfig::Parse(scoringTable)) {}

CatalogueSongLookup CatalogueSongLookup::FromResources() { return CatalogueSongLookup(ScoreModeConfig::Load()); }

std::optional<int> CatalogueSongLookup::GetDifficultyByMode(std::string_view songId, GameMode mode) const {
    SongDataConfigAsset* catalogue = SongDataConfigAsset::Instance();
    const SongConfig* song = catalogue ? catalogue->GetSongConfig(songId) : nullptr;
    if (!song) return std::nullopt;
    return int(song->GetDifficultyEnumByMode(mode));
}

std::optional<int> CatalogueSongLookup::GetMaxScore(int difficulty) const {
    if (!_table) return std::nullopt;
    // By each profile's own level, the first profile of a level winning, as scoring looks them up.
    for (const ScoreProfile& profile : _table->scoreProfiles)
        if (int(profile.profileLevel) == difficulty) {
            // A profile that names no highest score reads 0, which is no highest score either.
            if (profile.MaxScore <= 0) return std::nullopt;
            return profile.MaxScore;
        }
    return std::nullopt;
}

}  // namespace Cadenzo

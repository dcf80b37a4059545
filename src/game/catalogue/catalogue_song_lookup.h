#pragma once

#include "game/player/song_catalogue_lookup.h"

#include <memory>
#include <string_view>

namespace Cadenzo {

class ScoreModeConfig;

/// The player statistics' view of the songs: difficulties from the registered catalogue, the highest score of each
/// difficulty from the scoring table's profiles, by their `profileLevel`.
class CatalogueSongLookup final : public ISongCatalogueLookup {
public:
    /// An absent table has no profiles.
    explicit CatalogueSongLookup(std::shared_ptr<const ScoreModeConfig> table);
    /// `scoringTable` is the text of the scoring table; one that does not parse has no profiles.
    explicit CatalogueSongLookup(std::string_view scoringTable);
    /// Over the shipped scoring table.
    static CatalogueSongLookup FromResources();

    std::optional<int> GetDifficultyByMode(std::string_view songId, GameMode mode) const override;
    std::optional<int> GetMaxScore(int difficulty) const override;

private:
    std::shared_ptr<const ScoreModeConfig> _table;
};

}  // namespace Cadenzo

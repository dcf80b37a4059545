#pragma once

#include "game/progression/medal_detail_source.h"

#include <string_view>
#include <vector>

namespace Cadenzo {

/// Reads the score profiles of the shipped scoring table (`ScoreModeConfig`) and the tags under `Tags/`.
class ScoreTableMedalSource final : public IMedalDetailSource {
public:
    /// Parses the table's text; a table that does not parse has no profiles.
    explicit ScoreTableMedalSource(std::string_view scoringTable);
    /// From the shipped resource.
    static std::shared_ptr<ScoreTableMedalSource> FromResources();

    std::optional<MedalScores> GetMedalScores(int difficulty) const override;
    std::string GetSongDifficultyTagPicture(int difficulty) const override;

private:
    struct Profile {
        std::vector<std::int64_t> thresholds;
    };
    std::vector<Profile> _profiles;
};

}  // namespace Cadenzo

#pragma once

#include "game/progression/medal_detail_source.h"

#include <memory>
#include <string_view>

namespace Cadenzo {

class ScoreModeConfig;

/// Reads the score profiles of the scoring table (`ScoreModeConfig`).
class ScoreTableMedalSource final : public IMedalDetailSource {
public:
    /// An absent table has no profiles.
    explicit ScoreTableMedalSource(std::shared_ptr<const ScoreModeConfig> table);
    /// Parses the table's text; a table that does not parse has no profiles.
    explicit ScoreTableMedalSource(std::string_view scoringTable);
    /// From the shipped resource.
    static std::shared_ptr<ScoreTableMedalSource> FromResources();

    std::optional<MedalScores> GetMedalScores(int difficulty) const override;

private:
    std::shared_ptr<const ScoreModeConfig> _table;
};

}  // namespace Cadenzo

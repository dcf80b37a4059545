/*
 * Answers medal score questions from the scoring table, using the difficulty as an index into its
 * profiles and the thresholds 3, 4 and 5 as gold, platinum and diamond.
 */
#include "game/progression/score_table_medal_source.h"

#include "game/gameplay/score_mode_config.h"

namespace Cadenzo {

ScoreTableMedalSource::ScoreTableMedalSource(std::shared_ptr<const ScoreModeConfig> table) : _table(std::move(table)) {}

ScoreTableMedalSource::ScoreTableMedalSource(std::string_view scoringTable)
    : ScoreTableMedalSource(ScoreModeConfig::Parse(scoringTable)) {}

std::shared_ptr<ScoreTableMedalSource> ScoreTableMedalSource::FromResources() {
    return std::make_shared<ScoreTableMedalSource>(ScoreModeConfig::Load());
}

std::optional<IMedalDetailSource::MedalScores> ScoreTableMedalSource::GetMedalScores(int difficulty) const {
    // The null test must come first, since the size is read through the table. Three profiles
    // accept difficulties 0 to 2.
    if (!_table || difficulty < 0 || difficulty >= static_cast<int>(_table->scoreProfiles.size())) return std::nullopt;
    const ScoreProfile& profile = _table->scoreProfiles[static_cast<std::size_t>(difficulty)];
    return MedalScores{profile.GetScoreThreshold(3), profile.GetScoreThreshold(4), profile.GetScoreThreshold(5)};
}

}  // namespace Cadenzo

// The profile's side of the public statistics.

#include "engine/core/string_util.h"
#include "game/player/user_data_profile.h"

namespace Cadenzo {

// The profile hands itself over so that the statistics can work with it. InitializeCloudProfile
// waits, frame by frame, until they report being initialised.
void UserDataProfile::InitializeGeneralStatisticsData(const ISongCatalogueLookup* songDataConfig,
                                                      const std::string& userId, const LocationData& location) {
    _generalStatisticsData.Initialize(*this, songDataConfig, userId, location);
}

void UserDataProfile::ReCalculateGeneralStatisticsData(const ISongCatalogueLookup* songDataConfig) {
    _generalStatisticsData.ReCalculateDataFromPlayedSong(*this, songDataConfig);
}

// Both statistics changes are made before the one explicit save, the run's figures first and the
// recently played song after them.
void UserDataProfile::UpdateGeneralStatisticsData(const std::string& songId, GameMode gameMode,
                                                  const GameStats& gameStats,
                                                  const ISongCatalogueLookup* songDataConfig) {
    _generalStatisticsData.UpdateStatsData(songId, gameMode, *this, gameStats, songDataConfig);
    _generalStatisticsData.AddRecentlySongId(*this, songId);
    Save();
}

// Both outputs are filled even when the result is false, and they are passed on untrimmed. Blanks
// count as missing: a country code with a city of one space gives false.
bool UserDataProfile::HasLocationData(std::string& countryCode, std::string& city) const {
    countryCode = _generalStatisticsData.CountryCode();
    city = _generalStatisticsData.City();
    return !Engine::Trim(countryCode).empty() && !Engine::Trim(city).empty();
}

}  // namespace Cadenzo

// Song records and ownership, and the step that turns a finished run into progress.

#include "game/gameplay/game_stats.h"
#include "game/player/user_data_profile.h"

#include <algorithm>

namespace Cadenzo {

// Looks up through the dictionary and returns null for an unknown song; it never creates a record.
SongInventoryData* UserDataProfile::GetSongData(std::string_view songId) {
    const auto it = _songDict.find(songId);
    return it == _songDict.end() ? nullptr : it->second;
}

const SongInventoryData* UserDataProfile::GetSongData(std::string_view songId) const {
    const auto it = _songDict.find(songId);
    return it == _songDict.end() ? nullptr : it->second;
}

// List and dictionary must grow together: a record missing from the dictionary would not be found,
// and the next call would add a duplicate.
SongInventoryData& UserDataProfile::GetOrAddSongData(const std::string& songId) {
    if (SongInventoryData* song = GetSongData(songId)) return *song;
    SongInventoryData& added = _songDatas.emplace_back(songId);
    // The dictionary keeps the record's address, which relies on the list never moving its
    // elements when it grows.
    _songDict.emplace(songId, &added);
    return added;
}

SongInventoryData& UserDataProfile::BuySong(const std::string& songId, GameMode mode) {
    SongInventoryData& song = GetOrAddSongData(songId);
    song.BuySong(mode);
    Save();
    return song;
}

// A song without a record counts as not bought; the star, medal and score getters below give 0 for
// it in the same way.
bool UserDataProfile::IsSongBought(std::string_view songId, GameMode mode) const {
    const SongInventoryData* song = GetSongData(songId);
    return song && song->GetStatsByMode(mode).isBought;
}

int UserDataProfile::GetSongStar(std::string_view songId, GameMode mode) const {
    const SongInventoryData* song = GetSongData(songId);
    return song ? song->GetStatsByMode(mode).starCollected : 0;
}

int UserDataProfile::GetSongMedal(std::string_view songId, GameMode mode) const {
    const SongInventoryData* song = GetSongData(songId);
    return song ? song->GetStatsByMode(mode).medalCollected : 0;
}

// UpdateSongProgress splits a run's stars at 3, so the sum restores the full figure: a best run of
// 5 is stored as 3 stars and 2 medals and gives 5 here.
int UserDataProfile::GetSongSumStarAndMedal(std::string_view songId, GameMode mode) const {
    return GetSongStar(songId, mode) + GetSongMedal(songId, mode);
}

int UserDataProfile::GetSongScore(std::string_view songId, GameMode mode) const {
    const SongInventoryData* song = GetSongData(songId);
    return song ? song->GetStatsByMode(mode).maxScore : 0;
}

// Counts song and mode pairs: a song with a score in both modes adds 2, and one whose best score
// is still 0 adds nothing.
int UserDataProfile::GetTotalSongStartedAllModes() const {
    int count = 0;
    for (const auto& song : _songDatas)
        count += (song.songStatsNormalMode.maxScore > 0 ? 1 : 0) + (song.songStatsDuetMode.maxScore > 0 ? 1 : 0);
    return count;
}

SongStatsData& UserDataProfile::UpdateSongProgress(const std::string& songId, const GameStats& gameStats,
                                                   GameMode mode) {
    // The record keeps its address while star listeners add records of their own.
    SongStatsData& stats = GetOrAddSongData(songId).GetStatsByMode(mode);
    const int runScore = gameStats.ScoreInt();
    // The old values are read before the record is overwritten, since the gains below are measured
    // against them.
    const int oldBest = stats.maxScore;
    const int oldStars = stats.starCollected;
    const int runStars = std::min(gameStats.StarCollected(), 3);

    stats.starCollected = std::max(oldStars, runStars);
    // Only stars beyond the third become medals. A run with 5 gives 3 stars and 2 medals; a run
    // with 2 gives -1 here, and the maximum keeps the old medal count.
    stats.medalCollected = std::max(stats.medalCollected, gameStats.StarCollected() - 3);
    stats.maxScore = std::max(oldBest, runScore);

    // Only the improvement goes to the total: from 1 star to 3 adds 2, and repeating the 3 adds
    // none. A weaker run gives a negative gain, which is ignored.
    const int starGain = runStars - oldStars;
    if (starGain >= 1) AddStar(starGain);
    // Needs the new maxScore in the record already, because the recalculation is handed this
    // profile. A run that only equals the best score doesn't trigger it.
    if (runScore > oldBest) _generalStatisticsData.ReCalculateDataFromPlayedSong(*this, _songCatalogue);
    UpdateGeneralStatisticsData(songId, mode, gameStats, _songCatalogue);
    if (starGain <= 0) Save();
    return stats;
}

}  // namespace Cadenzo

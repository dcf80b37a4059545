/*
 * Fills the result screen's list from several sources in order of priority, in one of two ways
 * chosen by Build. Both ways keep a set of the ids already used, which starts with the played
 * song, and both ask for random songs only when the list is still short. The order of the calls is
 * therefore the order of the rows.
 */
#include "screens/session/result_recommendations.h"

#include "game/catalogue/song_data_config_asset.h"
#include "game/player/user_data_api.h"
#include "game/player/user_data_profile.h"

#include <algorithm>

namespace Cadenzo {

namespace {
using Ids = std::set<std::string, std::less<>>;

// Without a user data API no song counts as bought.
bool IsBought(const SongConfig& song, GameMode mode) {
    auto* api = UserDataAPI::Static();
    return api && api->Profile().IsSongBought(song.songId, mode);
}

ResultRecommendations::SongList FollowUp(SongDataConfigAsset& catalogue, const SongConfig& played, GameMode mode,
                                         int target) {
    ResultRecommendations::SongList result;
    Ids added{played.songId};
    const auto& authors = played.Authors.Items();
    const auto& genres = played.Genres.Items();
    // The size check is needed because AddUniqueSongs tests its limit only after adding a song, so
    // a call with a full list would go one over.
    auto add = [&](const ResultRecommendations::SongList& source) {
        if (static_cast<int>(result.size()) < target)
            ResultRecommendations::AddUniqueSongs(source, result, added, target);
    };
    add(catalogue.GetSongConfigsByAuthors(authors, mode, false, true, false));
    add(catalogue.GetSongConfigsByGenres(genres, mode, false, true, false));
    add(catalogue.GetSongOwnedAndNotPlayedYet(mode));
    add(catalogue.GetSongConfigsByAuthors(authors, mode, false, false, true));
    add(catalogue.GetSongConfigsByGenres(genres, mode, false, false, true));
    add(catalogue.GetSongNotUnlock(mode));
    // Asks only for the shortfall, so 7 songs towards a target of 10 request 3 more, and passes
    // the used ids along. If nothing comes back, the list stays shorter than the target.
    if (static_cast<int>(result.size()) < target)
        if (auto random = catalogue.RandomSongConfigs(target - static_cast<int>(result.size()), mode, added))
            add(*random);
    if (static_cast<int>(result.size()) > target) result.resize(target);
    return result;
}

ResultRecommendations::SongList Ordinary(SongDataConfigAsset& catalogue, const SongConfig* played, GameMode mode,
                                         int target) {
    ResultRecommendations::SongList list;
    Ids excluded;
    if (played) excluded.insert(played->songId);
    // This loop has no limit of its own. With 12 such songs and a target of 10, the later sources
    // add nothing and the final resize drops the last two.
    for (const SongConfig* song : catalogue.GetSongOwnedAndNotPlayedYet(mode)) {
        if (!song || excluded.contains(song->songId)) continue;
        list.push_back(song);
        excluded.insert(song->songId);
    }
    const auto full = [&] { return static_cast<int>(list.size()) >= target; };
    // Then locked songs in catalogue order.
    for (const SongConfig* song : catalogue.AllSongConfigs()) {
        if (full()) break;
        // The null test must stay first, since the other tests dereference the song.
        if (!song || excluded.contains(song->songId) || !song->HasDataAtMode(mode) ||
            SongDataConfigAsset::IsTutorialSong(*song, mode) || song->IsFreeLock(mode) || IsBought(*song, mode))
            continue;
        list.push_back(song);
        excluded.insert(song->songId);
    }
    if (!full())
        if (auto random = catalogue.RandomSongConfigs(target - static_cast<int>(list.size()), mode, excluded))
            for (const SongConfig* song : *random) {
                if (full()) break;
                if (!song || excluded.contains(song->songId)) continue;
                list.push_back(song);
                excluded.insert(song->songId);
            }
    if (static_cast<int>(list.size()) > target) list.resize(std::max(target, 0));
    return list;
}
}  // namespace

void ResultRecommendations::AddUniqueSongs(const SongList& source, SongList& result, Ids& added, int maxCount) {
    for (const SongConfig* song : source) {
        // Ids are recorded as songs are added, so a repeat within `source` is skipped as well.
        if (!song || added.contains(song->songId)) continue;
        result.push_back(song);
        added.insert(song->songId);
        if (static_cast<int>(result.size()) >= maxCount) return;
    }
}

ResultRecommendations::SongList ResultRecommendations::Build(SongDataConfigAsset& catalogue, const SongConfig* played,
                                                             GameMode mode, int targetCount, bool fromResultList) {
    if (targetCount <= 0) return {};
    // FollowUp needs the played song for its authors and genres, so without one even a list
    // started from the results falls through to Ordinary.
    if (fromResultList && played) return FollowUp(catalogue, *played, mode, targetCount);
    return Ordinary(catalogue, played, mode, targetCount);
}

}  // namespace Cadenzo

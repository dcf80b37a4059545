/*
 * Serves the discovery screens from copies of the manager's lists and turns song ids into
 * catalogue entries. The getters for table lists go through Once, which fills a slot of the shared
 * Cache at the first request and answers from it afterwards. The manager and the catalogue must
 * therefore be loaded before that request, since later changes do not show until Reset. Recently
 * played songs bypass the cache and follow the profile.
 */
#include "game/catalogue/discovery_data.h"

#include "game/catalogue/discovery_manager.h"
#include "game/catalogue/player_profile_access.h"
#include "game/catalogue/song_data_config_asset.h"

#include <optional>

namespace Cadenzo {
namespace {

struct Copies {
    std::optional<std::vector<CategoryType>> categories;
    std::optional<std::vector<CategoryItem>> albums, artists, genres, playlists;
    std::optional<DiscoveryData::SongList> latest, trending;
};

Copies& Cache() {
    static Copies copies;
    return copies;
}

// An unset slot means "not asked yet", while an empty list is a kept answer, so a table without
// albums is read only once.
template <class T, class Read>
const T& Once(std::optional<T>& slot, Read read) {
    if (!slot) {
        const DiscoveryManager* manager = DiscoveryManager::Instance();
        slot = manager ? read(*manager) : T{};
    }
    return *slot;
}

}  // namespace

// Destroys the kept lists, so references returned by the getters end here.
void DiscoveryData::Reset() { Cache() = {}; }

const std::vector<CategoryType>& DiscoveryData::GetCategoryTypesActive() {
    return Once(Cache().categories, [](const DiscoveryManager& m) { return m.CategoryTypesActive(); });
}
const std::vector<CategoryItem>& DiscoveryData::GetAlbums() {
    return Once(Cache().albums, [](const DiscoveryManager& m) { return m.Albums(); });
}
const std::vector<CategoryItem>& DiscoveryData::GetArtists() {
    return Once(Cache().artists, [](const DiscoveryManager& m) { return m.Artists(); });
}
const std::vector<CategoryItem>& DiscoveryData::GetGenres() {
    return Once(Cache().genres, [](const DiscoveryManager& m) { return m.Genres(); });
}
const std::vector<CategoryItem>& DiscoveryData::GetPlaylists() {
    return Once(Cache().playlists, [](const DiscoveryManager& m) { return m.Playlists(); });
}
// The ids are resolved once; the catalogue pointers are what is kept.
const DiscoveryData::SongList& DiscoveryData::GetLatestSongs() {
    return Once(Cache().latest, [](const DiscoveryManager& m) { return GetSongConfigsByIds(m.LatestSongs()); });
}
const DiscoveryData::SongList& DiscoveryData::GetTrendingSongs() {
    return Once(Cache().trending, [](const DiscoveryManager& m) { return GetSongConfigsByIds(m.TrendingSongs()); });
}

DiscoveryData::SongList DiscoveryData::GetRecentlyPlayedSongs() {
    const IPlayerProfileAccess* profile = PlayerProfileAccess::Get();
    if (!profile) return {};
    const std::vector<std::string> ids = profile->RecentlySongIds();
    // The profile lists the newest id last, so a, b, c becomes c, b, a.
    return GetSongConfigsByIds({ids.rbegin(), ids.rend()});
}

// Order and repeats survive: a, x, a with x unknown gives the song of a twice.
DiscoveryData::SongList DiscoveryData::GetSongConfigsByIds(const std::vector<std::string>& songIds) {
    SongList songs;
    SongDataConfigAsset* catalogue = SongDataConfigAsset::Instance();
    if (!catalogue) return songs;
    for (const std::string& id : songIds)
        if (const SongConfig* song = catalogue->GetSongConfig(id)) songs.push_back(song);
    return songs;
}

DiscoveryData::SongList DiscoveryData::GetSongConfigsByCategoryItem(const CategoryItem& item) {
    // Listed ids win over the name search even when the catalogue knows none of them; the result
    // is then empty.
    if (!item.SongIds.empty()) return GetSongConfigsByIds(item.SongIds);
    SongDataConfigAsset* catalogue = SongDataConfigAsset::Instance();
    if (!catalogue) return {};
    if (item.kind == CategoryItem::Kind::Artist)
        return catalogue->GetSongConfigsByAuthors({item.Title}, GameMode::Single, true, true, true);
    if (item.kind == CategoryItem::Kind::Genre)
        return catalogue->GetSongConfigsByGenres({item.Title}, GameMode::Single, true, true, true);
    // Albums and playlists have no search by title, so without ids they show nothing.
    return {};
}

}  // namespace Cadenzo

#pragma once

#include "game/catalogue/category_item.h"
#include "game/catalogue/song_config.h"

#include <string>
#include <vector>

namespace Cadenzo {

/// What the discovery screens read: the discovery table's lists (copied at their first request and kept) and the
/// songs behind them, looked up in the catalogue; ids the catalogue does not know are skipped.
class DiscoveryData final {
public:
    using SongList = std::vector<const SongConfig*>;

    static const std::vector<CategoryType>& GetCategoryTypesActive();
    static const std::vector<CategoryItem>& GetAlbums();
    static const std::vector<CategoryItem>& GetArtists();
    static const std::vector<CategoryItem>& GetGenres();
    static const std::vector<CategoryItem>& GetPlaylists();
    static const SongList& GetLatestSongs();
    static const SongList& GetTrendingSongs();
    /// The player's recently played songs, newest first; built anew at each call.
    static SongList GetRecentlyPlayedSongs();
    /// The item's ids in their order; without ids, an artist's or a genre's Single songs by name; else nothing.
    static SongList GetSongConfigsByCategoryItem(const CategoryItem& item);
    static SongList GetSongConfigsByIds(const std::vector<std::string>& songIds);

    /// Forgets the copies (tests).
    static void Reset();

private:
    DiscoveryData() = delete;
};

}  // namespace Cadenzo

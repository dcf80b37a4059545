#pragma once

#include "engine/core/enum_names.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Cadenzo {

/// The kinds of discovery rows, named in the table by these exact names.
enum class CategoryType : int {
    Album = 0,
    Latest_Song = 1,
    Trending_Song = 2,
    Playlist = 3,
    Genre = 4,
    Artist = 5,
    Recently_Played = 6
};

/// One album, artist, genre or playlist of the discovery table.
struct CategoryItem {
    enum class Kind { Album, Artist, Genre, Playlist };

    Kind kind = Kind::Album;
    std::string Id;
    /// Absolute locations.
    std::string Icon;
    std::string Thumbnail;
    std::vector<std::string> SongIds;
    std::string Title;
    std::string SubTitle;
    std::string Description;
};

}  // namespace Cadenzo

template <>
struct Engine::EnumNames<Cadenzo::CategoryType> {
    static constexpr std::pair<Cadenzo::CategoryType, std::string_view> values[] = {
        {Cadenzo::CategoryType::Album, "Album"},
        {Cadenzo::CategoryType::Latest_Song, "Latest_Song"},
        {Cadenzo::CategoryType::Trending_Song, "Trending_Song"},
        {Cadenzo::CategoryType::Playlist, "Playlist"},
        {Cadenzo::CategoryType::Genre, "Genre"},
        {Cadenzo::CategoryType::Artist, "Artist"},
        {Cadenzo::CategoryType::Recently_Played, "Recently_Played"}};
};

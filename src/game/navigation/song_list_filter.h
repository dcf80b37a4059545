#pragma once

#include <string>

namespace Cadenzo {

class HomeFilterConfig;

/// What a song list shows: the group of songs, the keyword and the order. One object is shared by identity: the
/// search bar changes it and both mode lists of the home screen read it, so it is always held by a shared pointer.
class SongListFilter final {
public:
    enum class SongSortType { Default = 0, Score = 1, Name = 2 };
    enum class SongFilterGroup { All = 0, Collected = 1, Normal = 2, Hard = 3, Extreme = 4, Dynamic = 5 };

    SongSortType sortType = SongSortType::Default;
    SongFilterGroup filterGroup = SongFilterGroup::All;
    /// The home-filter row whose songs form the Dynamic group; not owned (rows live for the process).
    const HomeFilterConfig* dynamicFilterConfig = nullptr;
    bool isAscending = false;
    /// Empty: no search.
    std::string keyword;
};

}  // namespace Cadenzo

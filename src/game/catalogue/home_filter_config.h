#pragma once

#include "engine/core/fields.h"

#include <optional>
#include <set>
#include <string>

namespace Cadenzo {

/// One remote filter tab of the home song list: its name, and the genres and song ids it shows.
class HomeFilterConfig final {
public:
    std::string filter;
    /// ";"-separated.
    std::string genre;
    std::string songId;

    /// `genre` split on ";" as written: pieces are not trimmed, empty ones stay, case counts. Built once.
    const std::set<std::string>& GetGenres() const;
    const std::set<std::string>& GetIDs() const;

    static constexpr auto Fields() {
        using T = HomeFilterConfig;
        return Engine::Fields(Engine::Field("filter", &T::filter), Engine::Field("genre", &T::genre),
                              Engine::Field("songId", &T::songId));
    }

private:
    mutable std::optional<std::set<std::string>> _genres;
    mutable std::optional<std::set<std::string>> _ids;
};

}  // namespace Cadenzo

#pragma once

#include "game/catalogue/song_config.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Cadenzo {

/// Songs by id, enumerated in catalogue order. The first row with an id wins; later rows with it are left out.
class SongView final {
public:
    /// False when the id is taken already.
    bool Add(const SongConfig& song);
    const SongConfig* Find(std::string_view songId) const;
    bool Contains(std::string_view songId) const { return Find(songId) != nullptr; }

    auto begin() const { return _order.begin(); }
    auto end() const { return _order.end(); }
    std::size_t size() const { return _order.size(); }
    bool empty() const { return _order.empty(); }
    const std::vector<const SongConfig*>& Songs() const { return _order; }

private:
    std::vector<const SongConfig*> _order;
    std::unordered_map<std::string, const SongConfig*> _byId;
};

}  // namespace Cadenzo

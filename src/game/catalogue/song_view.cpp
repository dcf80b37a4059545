/*
 * Pairs a hash map for lookup with a vector for order; both point at rows the caller must keep
 * alive.
 */
#include "game/catalogue/song_view.h"

namespace Cadenzo {

bool SongView::Add(const SongConfig& song) {
    if (!_byId.emplace(song.songId, &song).second) return false;
    _order.push_back(&song);
    return true;
}

const SongConfig* SongView::Find(std::string_view songId) const {
    const auto it = _byId.find(std::string(songId));
    return it == _byId.end() ? nullptr : it->second;
}

}  // namespace Cadenzo

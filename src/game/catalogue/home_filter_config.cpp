/*
 * Splits a tab's texts at the first request and keeps the sets, so later changes to the texts do
 * not show.
 */
#include "game/catalogue/home_filter_config.h"

#include "engine/core/string_util.h"

namespace Cadenzo {
namespace {

std::set<std::string> Pieces(const std::string& text) {
    if (text.empty()) return {};
    const std::vector<std::string> pieces = Engine::Split(text, ';');
    // The set merges repeats: "a;b;a" gives a and b.
    return {pieces.begin(), pieces.end()};
}

}  // namespace

const std::set<std::string>& HomeFilterConfig::GetGenres() const {
    if (!_genres) _genres = Pieces(genre);
    return *_genres;
}

const std::set<std::string>& HomeFilterConfig::GetIDs() const {
    if (!_ids) _ids = Pieces(songId);
    return *_ids;
}

}  // namespace Cadenzo

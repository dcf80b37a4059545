#pragma once

#include "game/catalogue/song_config.h"

#include <string_view>

namespace Cadenzo {

/// Sends "song_click" for a song about to start: the song's own values in `mode`, the play type and location as
/// given, `order` as the 1-based list position ("NULL" when it is below 0), and the player's standing (zeros while
/// no player data is loaded).
void LogSongClickBySongConfig(const SongConfig& song, GameMode mode, std::string_view songPlayType,
                              std::string_view location, int order);

}  // namespace Cadenzo

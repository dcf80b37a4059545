#pragma once

#include "game/analytics/event_groups.h"
#include "game/catalogue/song_config.h"

#include <string_view>

namespace Cadenzo {

/// The song events' values of a catalogue song in `mode`, started or previewed from `location` with the play type
/// `songPlayType`; `order` is the 1-based list position, "NULL" when it is below 0.
SongGroup CatalogueSongGroup(const SongConfig& song, GameMode mode, std::string_view songPlayType,
                             std::string_view location, int order);
/// The player's standing; zeros while no player data is loaded.
WalletGroup CurrentWallet();

/// Sends "song_click" for a song about to start.
void LogSongClickBySongConfig(const SongConfig& song, GameMode mode, std::string_view songPlayType,
                              std::string_view location, int order);

}  // namespace Cadenzo

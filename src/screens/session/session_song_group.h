#pragma once

#include "game/analytics/event_groups.h"
#include "game/gameplay/game_mode.h"

namespace Cadenzo {

class IPlayableSong;
class SongSessionContext;

/// Writes the song's own values into `group`: its id, name, difficulty in `mode`, theme and unlock type.
void SetSongFields(SongGroup& group, const IPlayableSong& song, GameMode mode);

/// The song events' values of a run: its song, mode, and where its play came from (the location is the play type).
SongGroup SessionSongGroup(const SongSessionContext& session);

}  // namespace Cadenzo

#pragma once

#include "game/analytics/event_groups.h"

namespace Cadenzo {

class SongSessionContext;

/// The song events' values of a run: its song, mode, and where its play came from (the location is the play type).
SongGroup SessionSongGroup(const SongSessionContext& session);

}  // namespace Cadenzo

#pragma once

#include "game/player/song_stats_data.h"

namespace Cadenzo {

/// What the end of a run hands to the result screen.
class GameResultContext final {
public:
    GameResultContext(SongStatsData songStatsSaveByMode, SongStatsData oldSongStatsSaveByMode, bool isNewBest,
                      bool isGameStarted)
        : songStatsSaveByMode(songStatsSaveByMode),
          oldSongStatsSaveByMode(oldSongStatsSaveByMode),
          isNewBest(isNewBest),
          isGameStarted(isGameStarted) {}

    /// The stored record after the run (a normal run), or this run's own record (tutorial and trial runs).
    SongStatsData songStatsSaveByMode;
    /// The record before the run; all zero when the song had none.
    SongStatsData oldSongStatsSaveByMode;
    bool isNewBest;
    /// The player dragged the start hint.
    bool isGameStarted;
};

}  // namespace Cadenzo

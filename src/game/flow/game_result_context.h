#pragma once

#include "game/gameplay/game_stats.h"

namespace Cadenzo {

/// The best of a song in one mode, as the result screen compares it.
struct ResultSongStats {
    int starCollected = 0;
    /// 0 to 3: 1 gold, 2 platinum, 3 diamond.
    int medalCollected = 0;
    int maxScore = 0;

    /// One run's values: up to three stars, the medal above them, the whole score.
    static ResultSongStats FromGameStats(const GameStats& stats) {
        const int stars = stats.StarCollected();
        return {stars < 3 ? stars : 3, stars > 3 ? stars - 3 : 0, stats.ScoreInt()};
    }
};

/// What the end of a run hands to the result screen.
class GameResultContext final {
public:
    GameResultContext(ResultSongStats songStatsSaveByMode, ResultSongStats oldSongStatsSaveByMode, bool isNewBest,
                      bool isGameStarted)
        : songStatsSaveByMode(songStatsSaveByMode),
          oldSongStatsSaveByMode(oldSongStatsSaveByMode),
          isNewBest(isNewBest),
          isGameStarted(isGameStarted) {}

    /// The stored record after the run (a normal run), or this run's own record (tutorial and trial runs).
    ResultSongStats songStatsSaveByMode;
    /// The record before the run; all zero when the song had none.
    ResultSongStats oldSongStatsSaveByMode;
    bool isNewBest;
    /// The player dragged the start hint.
    bool isGameStarted;
};

}  // namespace Cadenzo

#pragma once

#include "game/gameplay/game_mode.h"

namespace Cadenzo {

/// What the router and the sensitivity screens need of the calibration scene's flow: the mode it runs in, the
/// apply of what the player chose, and handing saved factors to the game.
class ITouchSensitivityFlow {
public:
    virtual ~ITouchSensitivityFlow() = default;
    virtual void SetGameMode(GameMode mode) = 0;
    /// Writes the pending sensitivity of the calibrated mode (the saved one when none is pending) to the settings,
    /// applies it and clears what was pending.
    virtual void ApplyTouchSencitive() = 0;
    /// Makes the game's touch configuration take the saved drag factors, for a song that is already running.
    virtual void ApplyTouchConfig() = 0;
};

}  // namespace Cadenzo

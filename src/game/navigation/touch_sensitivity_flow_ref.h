#pragma once

#include "game/gameplay/game_mode.h"

namespace Cadenzo {

/// What the router and the calibration question need of the calibration scene's flow: the mode it runs in and
/// the apply of what the player chose.
class ITouchSensitivityFlow {
public:
    virtual ~ITouchSensitivityFlow() = default;
    virtual void SetGameMode(GameMode mode) = 0;
    /// Writes the pending sensitivity of the calibrated mode (the saved one when none is pending) to the settings,
    /// applies it and clears what was pending.
    virtual void ApplyTouchSencitive() = 0;
};

}  // namespace Cadenzo

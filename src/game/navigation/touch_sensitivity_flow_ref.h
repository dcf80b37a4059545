#pragma once

#include "game/gameplay/game_mode.h"

namespace Cadenzo {

/// What the router needs of the calibration scene's flow: the mode the calibration runs in.
class ITouchSensitivityFlow {
public:
    virtual ~ITouchSensitivityFlow() = default;
    virtual void SetGameMode(GameMode mode) = 0;
};

}  // namespace Cadenzo

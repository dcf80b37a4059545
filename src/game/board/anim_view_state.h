#pragma once

namespace Cadenzo {

/// The figure's animation state; the numeric order is also the view's priority (a lower state replaces a higher
/// one only when forced).
enum class AnimViewState {
    None = -1,
    Idle = 0,
    BlockIsNear = 1,
    WaitForBlock = 2,
    IncreaseStreak = 3,
    HitLongNote1 = 4,
    HitLongNote2 = 5,
    MissBlock = 6,
    Fail = 7
};

}  // namespace Cadenzo

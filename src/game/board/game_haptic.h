#pragma once

namespace Cadenzo {

/// The tiles' vibrations, gated by the player's vibration setting.
class GameHaptic final {
public:
    /// The player's setting; false before the settings are loaded.
    static bool IsVibrationEnabled();
    /// A light impact, when enabled.
    static void PlayTileNormalHaptic();
    /// A medium impact, when enabled.
    static void PlayTileStrongHaptic();
};

}  // namespace Cadenzo

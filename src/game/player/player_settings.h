#pragma once

#include "engine/core/event.h"

namespace Cadenzo {

/// The player's saved switches, as the sound layer and the settings screen see them. The player-data layer
/// implements it and makes it current once the settings record is loaded.
class IPlayerSettings {
public:
    virtual ~IPlayerSettings() = default;
    virtual bool IsMusicEnabled() const = 0;
    virtual bool IsVibrationEnabled() const = 0;
    /// Each stores the switch and saves the settings at once.
    virtual void SetActiveMusic(bool isOn) = 0;
    virtual void SetActiveVibration(bool isOn) = 0;
    /// Raised with the new value when the music switch changes.
    virtual Engine::Event<bool>& OnMusicSettingChanged() = 0;

    /// The loaded settings, or nullptr before the player's data is there. The holder outlives its use.
    static IPlayerSettings* Current() { return _current; }
    static void SetCurrent(IPlayerSettings* settings) { _current = settings; }

private:
    static inline IPlayerSettings* _current = nullptr;
};

}  // namespace Cadenzo

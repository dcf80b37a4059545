#pragma once

namespace Cadenzo {

/// The part of the player's settings that the remote configuration sets on a first start.
class IVibrationSetting {
public:
    virtual ~IVibrationSetting() = default;
    /// True once the vibration switch was set, by the player or by SetActiveVibration.
    virtual bool IsVibrationSeted() const = 0;
    /// Stores the switch, marks it as set, tells its listeners and saves the settings.
    virtual void SetActiveVibration(bool isActive) = 0;
};

}  // namespace Cadenzo

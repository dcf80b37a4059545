#pragma once

#include "kit/inventory/inventory_system_so.h"

namespace Cadenzo {

class UserDataProfile;
class UserDataSetting;

/// The one way in to the player's saved state: the settings, the profile and the item inventory, each the
/// process-wide instance of its class. Static() is null until Init() has run; no player state may be read before.
class UserDataAPI final {
public:
    /// The instance that ran Init, or nullptr.
    static UserDataAPI* Static() { return _static; }
    /// The one instance of the process, initialised or not.
    static UserDataAPI& Instance();

    UserDataSetting& Setting() const;
    UserDataProfile& Profile() const;
    GameKit::InventorySystemSO& Inventory() const;

    /// Loads the settings, the profile and the inventory, once. A damaged file is set aside and that one object
    /// starts from its defaults, so start-up always goes on.
    void Init();
    bool IsInited() const { return _isInited; }
    /// When initialised: saves the settings, the profile and the inventory, in that order.
    void SaveAll() const;

    /// Forgets the instance, for tests that start the player's state again.
    static void ResetForTests();

private:
    static inline UserDataAPI* _static = nullptr;
    bool _isInited = false;
};

}  // namespace Cadenzo

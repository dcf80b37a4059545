#include "game/player/user_data_api.h"

#include "engine/core/log.h"
#include "game/player/colectable_extension.h"
#include "game/player/user_data_profile.h"
#include "game/player/user_data_setting.h"

namespace Cadenzo {

namespace {

void InitializeInventory(GameKit::InventorySystemSO& inventory) {
    try {
        inventory.Initialize();
    } catch (const GameKit::SaveFileError& error) {
        Engine::Log::Error("Inventory file unreadable, starting from defaults: {}", error.what());
        inventory.inventoryItems.clear();
        // Without the file the reload only builds the empty lookup; a file that stays in place would throw again,
        // and the lookup is empty already.
        if (const auto moved = GameKit::CacheUtils::SetAside(inventory.FileName()); moved)
            inventory.Initialize();
        else
            Engine::Log::Error("Inventory file could not be set aside: {}", moved.Error());
    }
}

}  // namespace

UserDataAPI& UserDataAPI::Instance() {
    static UserDataAPI instance;
    return instance;
}

UserDataSetting& UserDataAPI::Setting() const { return UserDataSetting::Instance(); }
UserDataProfile& UserDataAPI::Profile() const { return UserDataProfile::Instance(); }
GameKit::InventorySystemSO& UserDataAPI::Inventory() const { return GameKit::InventorySystemSO::Instance(); }

void UserDataAPI::Init() {
    if (_isInited) return;
    _static = this;
    Setting().Initialize();
    IPlayerSettings::SetCurrent(&Setting());
    Profile().Initialize();
    InitializeInventory(Inventory());
    _isInited = true;
}

void UserDataAPI::SaveAll() const {
    if (!_isInited) return;
    Setting().Save();
    Profile().Save();
    ColectableExtension::Save();
}

void UserDataAPI::ResetForTests() {
    if (_static) _static->_isInited = false;
    _static = nullptr;
    IPlayerSettings::SetCurrent(nullptr);
    UserDataSetting::DestroyInstance();
    UserDataProfile::DestroyInstance();
    GameKit::InventorySystemSO::DestroyInstance();
}

}  // namespace Cadenzo

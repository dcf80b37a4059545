#include "game/player/user_data_api.h"

#include "engine/core/log.h"
#include "game/analytics/player_analytics_facts.h"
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
        if (const auto moved = GameKit::CacheUtils::SetAside(inventory.FileName()); !moved)
            Engine::Log::Error("Inventory file could not be set aside: {}", moved.Error());
        // Clean defaults: the lookup was emptied before the file was read, so only the items read before the
        // fault go. The file is not read again: if it could not be moved, it would fail the start-up once more.
        inventory.inventoryItems.clear();
    }
}

/// The analytics' view of the loaded profile.
class ProfileAnalyticsFacts final : public IPlayerAnalyticsFacts {
public:
    bool IsNewUser() const override { return UserDataProfile::Instance().IsNewUser(); }
    std::int64_t JoinDate() const override { return UserDataProfile::Instance().GetGeneralStatisticsData().JoinDate(); }
};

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
    // The guide steps and the days since joining wait for this.
    PlayerAnalyticsFacts::Set(std::make_shared<ProfileAnalyticsFacts>());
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
    PlayerAnalyticsFacts::Set(nullptr);
    UserDataSetting::DestroyInstance();
    UserDataProfile::DestroyInstance();
    GameKit::InventorySystemSO::DestroyInstance();
}

}  // namespace Cadenzo

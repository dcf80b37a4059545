#include "game/player/user_data_services.h"

#include "game/player/user_data_api.h"
#include "game/player/user_data_profile.h"
#include "game/player/user_data_setting.h"

namespace Cadenzo {

Engine::Task<bool> UserDataServices::InitAsync() {
    LoadPlayerData();
    co_return true;
}

void UserDataServices::LoadPlayerData() {
    UserDataAPI& api = UserDataAPI::Instance();
    api.Init();

    // Players from before the tutorial flag had finished it if they had launched the game before; the profile has
    // already counted this launch.
    UserDataSetting& setting = api.Setting();
    if (!setting.IsMirateTutorialCompleted()) {
        if (api.Profile().SessionPlayCount() > 1)
            setting.SetTutorialCompleted();
        else
            setting.SetMirateTutorialCompleted();
    }

    if (_dailyFreeSongCheck) _dailyFreeSongCheck().Forget();
}

}  // namespace Cadenzo

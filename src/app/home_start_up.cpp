/*
 * Sets up the services behind the home screens and opens the Home tab. AddHomeServices puts each
 * table service on its own child of the runner, with a list of the services it waits for, and
 * gives the player's data a check to run later. Opening is separate: OpenHome needs a live router,
 * while OpenHomeWhenReady polls for one first.
 */
#include "app/home_start_up.h"

#include "engine/core/task.h"
#include "engine/scene/game_object.h"
#include "game/catalogue/avatar_manager.h"
#include "game/catalogue/character_manager.h"
#include "game/catalogue/discovery_manager.h"
#include "game/catalogue/home_filter_manager.h"
#include "game/gm/gm_debug_tables.h"
#include "game/navigation/game_ui_manager.h"
#include "game/player/user_data_services.h"
#include "game/progression/daily_free_song_check.h"
#include "game/progression/daily_free_song_manager.h"
#include "game/progression/level_reward_manager.h"
#include "game/progression/offer_manager.h"
#include "game/progression/trial_song_manager.h"
#include "game/progression/user_data_profile_access.h"

#include <string>
#include <vector>

namespace Cadenzo {

namespace {
template <class T>
void Service(Engine::GameObject& runner, const std::string& name,
             const std::vector<GameKit::ServiceInitBase*>& waitFor) {
    auto& service = runner.CreateChild(name).AddComponent<T>();
    service.SetServiceName(name);
    service.SetWaitForServices(waitFor);
    // Compiled only for a T that has a `debugUrl` member, so services without one go through the
    // same template.
    if constexpr (requires { service.debugUrl; }) service.debugUrl = GMDebugTableLocation(name);
}

// Looks for the router once a frame, with no time limit; if it is already there, no frame is
// awaited.
Engine::Task<> OpenWhenReady() {
    // The router starts at the end of the first frame.
    while (!GameUIManager::Instance()) co_await Engine::NextFrame();
    OpenHome(*GameUIManager::Instance());
}
}  // namespace

void OpenHome(GameUIManager& router) {
    router.HideLoading();
    router.MoveToMainUINavigation(BottomMenuItemType::Home, {});
}

// The task is let go, so the caller gets no result and no signal that the home has opened.
void OpenHomeWhenReady() { OpenWhenReady().Forget(); }

void AddHomeServices(Engine::GameObject& runner, GameKit::ServiceInitBase& saves, GameKit::ServiceInitBase& remote,
                     GameKit::ServiceInitBase& songs) {
    Service<LevelRewardManager>(runner, "LevelRewardManager", {&remote});
    Service<TrialSongManager>(runner, "TrialSongManager", {&remote});
    Service<DailyFreeSongManager>(runner, "DailyFreeSongManager", {&remote});
    Service<OfferManager>(runner, "OfferManager", {&remote});
    Service<DiscoveryManager>(runner, "DiscoveryManager", {&remote});
    Service<HomeFilterManager>(runner, "HomeFilterManager", {&remote});
    // Skins and avatars wait for the saves as well as the remote configuration; the tables above
    // wait for the latter alone.
    Service<CharacterManager>(runner, "CharacterManager", {&remote, &saves});
    Service<AvatarManager>(runner, "AvatarManager", {&remote, &saves});
    // If `saves` is of another type the cast gives null and no check is set, though the services
    // above are still added. The check runs after this function has returned, so it captures a
    // pointer and handles by value, not the reference parameters.
    if (auto* data = dynamic_cast<UserDataServices*>(&saves))
        data->SetDailyFreeSongCheck([data, songs = Engine::Handle<GameKit::ServiceInitBase>(&songs),
                                     remote = Engine::Handle<GameKit::ServiceInitBase>(&remote)] {
            // The player's data has just loaded: the collections and the daily choice reach it through this.
            UserDataProfileAccess::InstallFromUserData();
            return DailyFreeSongCheck::RunAsync(*data, songs, remote);
        });
}

}  // namespace Cadenzo

#include "app/home_start_up.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "game/catalogue/character_manager.h"
#include "game/catalogue/discovery_manager.h"
#include "game/catalogue/home_filter_manager.h"
#include "game/catalogue/song_data_config_asset.h"
#include "game/catalogue/song_manager.h"
#include "game/config/fb_remote_config_manager.h"
#include "game/config/firebase_check_dependency_init.h"
#include "game/navigation/context_ui_flow.h"
#include "game/navigation/game_ui_manager.h"
#include "game/player/user_data_api.h"
#include "game/player/user_data_profile.h"
#include "game/player/user_data_services.h"
#include "game/progression/daily_free_song_check.h"
#include "game/progression/daily_free_song_manager.h"
#include "game/progression/game_data.h"
#include "game/progression/level_data.h"
#include "game/progression/level_reward_manager.h"
#include "game/progression/offer_manager.h"
#include "game/progression/shop_unlock_source.h"
#include "game/progression/trial_song_manager.h"
#include "kit/settings/settings.h"
#include "kit/startup/services_holder.h"
#include "sdk/local/local_remote_config.h"

#include <memory>

namespace Cadenzo {

namespace {

class HomeServices final : public GameKit::ServicesHolder {
public:
    Engine::Handle<GameUIManager> router;

protected:
    void OnAllServicesInited() override {
        ServicesHolder::OnAllServicesInited();
        GameData& rules = GameData::Instance();
        rules.Initialize();
        SongDataConfigAsset* catalogue = SongDataConfigAsset::Instance();
        if (rules.IsDuetDefault() && (!catalogue || !catalogue->GetTutorialSongConfig(GameMode::Duet)))
            rules.FallbackDefaultGameToSingle();
        LevelData::Instance().Initialize();
        LevelData::Instance().ClaimLevelReward(0, true);
        OpenWhenRouterReady().Forget();
    }

private:
    Engine::Task<> OpenWhenRouterReady() {
        // The router starts at the end of the first frame.
        while (!GameUIManager::Instance()) co_await Engine::NextFrame();
        if (router) OpenHome(*router);
    }
};

template <class T>
T& Service(Engine::GameObject& holder, const std::string& name, std::vector<GameKit::ServiceInitBase*> waitFor = {}) {
    auto& service = holder.CreateChild(name).AddComponent<T>();
    service.SetServiceName(name);
    service.SetWaitForServices(std::move(waitFor));
    return service;
}

}  // namespace

void OpenHome(GameUIManager& router) {
    // One source for the process: the tab context follows it for ever.
    static std::unique_ptr<ShopUnlockSource> shopSource;
    if (router.ContextUIFlow && !shopSource) {
        shopSource = std::make_unique<ShopUnlockSource>(UserDataAPI::Instance().Profile());
        router.ContextUIFlow->Initialize(*shopSource);
    }
    router.HideLoading();
    router.MoveToMainUINavigation(BottomMenuItemType::Home, {});
}

void BuildHomeStartUp(Engine::Scene& persistent, GameUIManager& router) {
    auto& object = persistent.CreateObject("HomeStartUp");
    object.SetActive(false);
    auto& holder = object.AddComponent<HomeServices>();
    holder.router = Engine::Handle<GameUIManager>(router);
    holder.SetInitOnAwake(true);
    holder.SetTimeOut(45);
    auto& check = Service<FirebaseCheckDependencyInit>(object, "FirebaseCheckDependencyInit");
    auto& saves = Service<UserDataServices>(object, "UserDataServices", {&check});
    auto& remote = Service<FBRemoteConfigManager>(object, "FBRemoteConfigManager", {&check, &saves});
    remote.SetRemoteConfig(
        std::make_shared<Sdk::LocalRemoteConfig>(GameKit::Settings::Current().GetString("remoteConfig")));
    auto& songs = Service<SongManager>(object, "SongManager", {&remote});
    saves.SetDailyFreeSongCheck([&saves, songs = Engine::Handle<GameKit::ServiceInitBase>(&songs),
                                 remote = Engine::Handle<GameKit::ServiceInitBase>(&remote)] {
        return DailyFreeSongCheck::RunAsync(saves, songs, remote);
    });
    Service<LevelRewardManager>(object, "LevelRewardManager", {&remote});
    Service<TrialSongManager>(object, "TrialSongManager", {&remote});
    Service<DailyFreeSongManager>(object, "DailyFreeSongManager", {&remote});
    Service<OfferManager>(object, "OfferManager", {&remote});
    Service<DiscoveryManager>(object, "DiscoveryManager", {&remote});
    Service<HomeFilterManager>(object, "HomeFilterManager", {&remote});
    Service<CharacterManager>(object, "CharacterManager", {&remote, &saves});
    Service<AvatarManager>(object, "AvatarManager", {&remote, &saves});
    object.SetActive(true);
}

}  // namespace Cadenzo

#include "app/start_up.h"

#include "app/gameplay_scene.h"
#include "app/home_start_up.h"
#include "engine/scene/scene.h"
#include "game/analytics/analytic_helper.h"
#include "game/catalogue/song_manager.h"
#include "game/config/fb_remote_config_manager.h"
#include "game/config/firebase_check_dependency_init.h"
#include "game/flow/game_service_init.h"
#include "game/gm/gm_debug_tables.h"
#include "game/player/user_data_services.h"
#include "game/sound/audio_latency_estimator.h"
#include "game/theme/theme_manager.h"
#include "kit/settings/settings.h"
#include "sdk/local/local_remote_config.h"

namespace Cadenzo {

namespace {
template <class T>
T& Service(Engine::GameObject& runner, const std::string& name, std::vector<GameKit::ServiceInitBase*> waitFor = {}) {
    auto& service = runner.CreateChild(name).AddComponent<T>();
    service.SetServiceName(name);
    service.SetWaitForServices(std::move(waitFor));
    return service;
}
}  // namespace

GameServiceInit& BuildStartUp(Engine::Scene& persistent, const GameplayAssets& gameplay) {
    auto& object = persistent.CreateObject("GameServiceInit");
    object.SetActive(false);
    object.AddComponent<AudioLatencyEstimator>();
    auto& runner = object.AddComponent<GameServiceInit>();
    runner._coreLoopContextFlow = gameplay.flow;
    // Above 40 s, and silent after a time-out: a late pass must not grant the starting coins twice.
    runner.SetTimeOut(45);
    runner.SetTimeOutToSilentCallback(true);

    auto& check = Service<FirebaseCheckDependencyInit>(object, "FirebaseCheckDependencyInit");
    Service<AnalyticHelper>(object, "AnalyticHelper", {&check}).SetDependencyCheck(&check);
    auto& saves = Service<UserDataServices>(object, "UserDataServices", {&check});
    auto& remote = Service<FBRemoteConfigManager>(object, "FBRemoteConfigManager", {&check, &saves});
    remote.SetRemoteConfig(
        std::make_shared<Sdk::LocalRemoteConfig>(GameKit::Settings::Current().GetString("remoteConfig")));
    auto& songs = Service<SongManager>(object, "SongManager", {&remote});
    auto catalogue = std::make_shared<SongDataConfigAsset>();
    catalogue->debugUrl = GMDebugTableLocation("SongManager");
    songs.SetConfigAsset(std::move(catalogue));
    Service<ThemeManager>(object, "ThemeManager", {&remote})._debugThemeConfigUrl =
        GMDebugTableLocation("ThemeManager");
    AddHomeServices(object, saves, remote, songs);
    runner.openHome = [] { OpenHomeWhenReady(); };
    object.SetActive(true);
    return runner;
}

}  // namespace Cadenzo

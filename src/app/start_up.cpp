#include "app/start_up.h"

#include "app/gameplay_scene.h"
#include "app/home_start_up.h"
#include "engine/platform/device.h"
#include "engine/scene/scene.h"
#include "game/ads/ad_break_manager.h"
#include "game/ads/app_open_ad_manager.h"
#include "game/analytics/ab_test_services.h"
#include "game/analytics/adjust_manager.h"
#include "game/analytics/analytic_helper.h"
#include "game/analytics/facebook_initializer.h"
#include "game/catalogue/catalogue_song_lookup.h"
#include "game/catalogue/song_manager.h"
#include "game/config/fb_remote_config_manager.h"
#include "game/config/firebase_check_dependency_init.h"
#include "game/flow/game_resolution_manager.h"
#include "game/flow/game_service_init.h"
#include "game/gm/gm_debug_tables.h"
#include "game/online/cloud_connection.h"
#include "game/online/geo_location.h"
#include "game/online/server_profile_controller.h"
#include "game/online/sever_profile_server_init.h"
#include "game/player/user_data_api.h"
#include "game/player/user_data_profile.h"
#include "game/player/user_data_services.h"
#include "game/player/user_data_setting.h"
#include "game/sound/audio_latency_estimator.h"
#include "game/theme/theme_manager.h"
#include "kit/hardware/hardware_comparison_method.h"
#include "kit/settings/settings.h"
#include "sdk/local/local_remote_config.h"

namespace Cadenzo {

namespace {
template <class T>
T& Service(Engine::GameObject& runner, const std::string& name,
           const std::vector<GameKit::ServiceInitBase*>& waitFor = {}) {
    auto& service = runner.CreateChild(name).AddComponent<T>();
    service.SetServiceName(name);
    service.SetWaitForServices(waitFor);
    return service;
}

std::vector<std::string> GeoHosts() {
    std::vector<std::string> hosts;
    const Engine::Json* list = GameKit::Settings::Current().Find("geo.hosts");
    if (list && list->IsArray())
        for (const Engine::Json& host : list->AsArray()) hosts.push_back(host.IsString() ? host.AsString() : "");
    return hosts;
}

/// The loaded player's vibration switch, for the first-start default of the remote configuration.
class PlayerVibration final : public IVibrationSetting {
public:
    bool IsVibrationSeted() const override {
        const UserDataAPI* api = UserDataAPI::Static();
        return !api || api->Setting().IsVibrationSeted();
    }
    void SetActiveVibration(bool isActive) override {
        if (UserDataAPI* api = UserDataAPI::Static()) api->Setting().SetActiveVibration(isActive);
    }
};

/// Where the player is: the lookup's answer, else the country of the system locale.
LocationData KnownLocation() {
    LocationData location{GeoLocation::CountryCode(), GeoLocation::CountryName(), GeoLocation::City()};
    if (location.countryCode.empty()) location.countryCode = Engine::Device::Country();
    return location;
}
}  // namespace

GameServiceInit& BuildStartUp(Engine::Scene& persistent, const GameplayAssets& gameplay,
                              std::shared_ptr<ContextUIFlow> tabs,
                              std::optional<GameKit::SimpleHardwareInfo::Facts> device) {
    auto& object = persistent.CreateObject("GameServiceInit");
    object.SetActive(false);
    object.AddComponent<AudioLatencyEstimator>();
    auto& runner = object.AddComponent<GameServiceInit>();
    runner._coreLoopContextFlow = gameplay.flow;
    runner._contextUIFlow = std::move(tabs);
    // Above 40 s, and silent after a time-out: a late pass must not grant the starting coins twice.
    runner.SetTimeOut(45);
    runner.SetTimeOutToSilentCallback(true);

    auto& check = Service<FirebaseCheckDependencyInit>(object, "FirebaseCheckDependencyInit");
    Service<AnalyticHelper>(object, "AnalyticHelper", {&check}).SetDependencyCheck(&check);
    // The render size waits for nothing and holds nothing back: it is chosen about a second after the runner starts.
    auto& resolution = Service<GameResolutionManager>(object, "GameResolutionManager");
    resolution._hardwareComparisonMethod =
        &resolution.GetGameObject().AddComponent<GameKit::HardwareComparisonMethod>();
    if (device) resolution.readDevice = [facts = *device] { return GameKit::SimpleHardwareInfo::FromFacts(facts); };
    auto& saves = Service<UserDataServices>(object, "UserDataServices", {&check});
    auto& remote = Service<FBRemoteConfigManager>(object, "FBRemoteConfigManager", {&check, &saves});
    auto remoteConfig =
        std::make_shared<Sdk::LocalRemoteConfig>(GameKit::Settings::Current().GetString("remoteConfig"));
    remote.SetRemoteConfig(remoteConfig);
    static PlayerVibration vibration;
    remote.SetVibrationSetting(&vibration);
    // The tags are read from the keys that the configuration service has just activated.
    Service<ABTestServices>(object, "ABTestServices", {&remote}).SetRemoteConfig(remoteConfig);
    // Attribution starts once the ad mediation has started; neither it nor the social service holds start-up back.
    Service<AdjustManager>(object, "AdjustManager")
        .SetAppToken(GameKit::Settings::Current().GetString("attribution.appToken"));
    Service<FacebookInitializer>(object, "FacebookInitializer");
    auto& songs = Service<SongManager>(object, "SongManager", {&remote});
    auto catalogue = std::make_shared<SongDataConfigAsset>();
    catalogue->debugUrl = GMDebugTableLocation("SongManager");
    songs.SetConfigAsset(std::move(catalogue));
    Service<ThemeManager>(object, "ThemeManager", {&remote})._debugThemeConfigUrl =
        GMDebugTableLocation("ThemeManager");
    // The ad-break campaigns are read from the location that the remote configuration gives.
    Service<AdBreakManager>(object, "AdBreakManager", {&remote})._debugAdBreakConfigUrl =
        GMDebugTableLocation("AdBreakManager");
    AddHomeServices(object, saves, remote, songs);
    // The place first, from the saved statistics or a lookup (which a first launch does not wait for); then the
    // cloud profile, whose statistics take the place and count the player's songs against the catalogue.
    auto& geo = Service<GeoLocation>(object, "GeoLocation", {&saves});
    geo.SetProfile(&UserDataProfile::Instance());
    geo.SetAddresses(GeoLocation::Addresses(GeoHosts(), GameKit::Settings::Current().GetString("geo.apiKey")));
    auto& signIn = Service<SeverProfileServerInit>(object, "SeverProfileServerInit", {&saves, &songs, &geo});
    auto& pushes = object.CreateChild("ServerProfileController").AddComponent<ServerProfile::ServerProfileController>();
    static const CatalogueSongLookup songLookup = CatalogueSongLookup::FromResources();
    // Each finished run counts in the statistics against the same catalogue as the sign-in.
    UserDataProfile::Instance().SetSongCatalogue(&songLookup);
    signIn.Configure(CloudConnection::Current(), &pushes, &UserDataProfile::Instance(), &songLookup, KnownLocation);
    runner.openHome = [] { OpenHomeWhenReady(); };
    // The launch waits for an app-open ad (at most a few seconds) only when an ad manager is there to show one.
    runner.isOpenAdAvailable = [] {
        const AppOpenAdManager* ads = AppOpenAdManager::Instance();
        return !ads || ads->IsOpenAdAvailable();
    };
    runner.showOpenAd = [] {
        if (AppOpenAdManager* ads = AppOpenAdManager::Instance()) ads->ShowAd(OpenAdPlacement::OpenApp);
    };
    object.SetActive(true);
    return runner;
}

}  // namespace Cadenzo

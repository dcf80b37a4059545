#pragma once
// The ad layer as the application wires it, over house ads that load at once and a presenter that the test closes
// by hand, on one launch of the game.

#include "engine/platform/paths.h"
#include "engine/scene/game_object.h"
#include "game/ads/ad_event_listener.h"
#include "game/ads/ad_helper.h"
#include "game/ads/ads_helper.h"
#include "game/ads/ads_service_max.h"
#include "game/ads/app_open_ad_manager.h"
#include "game/ads/max_ad_system.h"
#include "game/game_test_world.h"
#include "game/player/user_data_api.h"
#include "game/player/user_data_profile.h"
#include "sdk/local/house_ad_mediation.h"

#include <memory>
#include <string>
#include <vector>

namespace Cadenzo {

/// Closes each ad by hand, as the player would.
struct TestPresenter final : Sdk::IHouseAdPresenter {
    std::vector<Sdk::HouseAdShow> shown;
    void Present(Sdk::HouseAdShow show) override { shown.push_back(std::move(show)); }
    void PresentDebugger(std::vector<std::string> lines) override { debugger = std::move(lines); }
    std::vector<std::string> debugger;
};

struct AdWorld {
    explicit AdWorld(Sdk::HouseAdMediation::Options options = {.loadSeconds = 0},
                     const Engine::Testing::TestFolder* data = nullptr)
        : launch((data ? *data : folder).Path()) {
        Engine::Paths::Configure({.assetRoot = {}, .assetOverride = {}, .dataDir = (data ? *data : folder).Path()});
        UserDataAPI::ResetForTests();
        UserDataAPI::Instance().Init();
        mediation = std::make_shared<Sdk::HouseAdMediation>(options);
        mediation->SetPresenter(presenter);
        auto& object = launch.Object("Ads");
        adapter = &object.AddComponent<MAXAdSystem>();
        adapter->SetMediation(mediation);
        service = &object.AddComponent<AdsServiceMax>();
        service->SetNeedsNetwork(false);
        auto& facade = object.AddComponent<AdsHelper>();
        facade.oxuMaxAds = Engine::Handle<AdsServiceBase>(service);
        facade.adsPlatformConfig.androidAdsConfig = {"secret-key-7", "unit-inter-7", "unit-reward-7", "unit-banner-7"};
        appOpen = &object.AddComponent<AppOpenAdManager>();
        appOpen->_androidOpenAdUnitId = "unit-open-7";
        appOpen->SetMediation(mediation);
        object.AddComponent<AdEventListener>()._adsHelper = Engine::Handle<AdsHelper>(facade);
        object.AddComponent<TDAnalyticCZ>().SetAdService(service);
        object.SetActive(true);
        facade.Init(facade.adsPlatformConfig.GetAdsConfig());
        AdHelper::ResetForTests();
        LetFirstLoadsHappen();
    }
    ~AdWorld() {
        UserDataAPI::ResetForTests();
        Engine::Paths::Configure({});
    }
    UserDataProfile& Profile() { return UserDataAPI::Static()->Profile(); }
    /// The player's state as a later launch reads it: no longer a new player.
    void RelaunchPlayer() {
        UserDataAPI::Static()->SaveAll();
        UserDataAPI::ResetForTests();
        UserDataAPI::Instance().Init();
    }
    /// The first loads come 0.5 s and 3.5 s after the mediation service starts.
    void LetFirstLoadsHappen() { launch.Frames(300); }

    Engine::Testing::TestFolder folder;
    Testing::Launch launch;
    std::shared_ptr<TestPresenter> presenter = std::make_shared<TestPresenter>();
    std::shared_ptr<Sdk::HouseAdMediation> mediation;
    MAXAdSystem* adapter = nullptr;
    AdsServiceMax* service = nullptr;
    AppOpenAdManager* appOpen = nullptr;
};

}  // namespace Cadenzo

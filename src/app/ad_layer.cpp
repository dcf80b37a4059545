#include "app/ad_layer.h"

#include <algorithm>
#include <memory>
#include <utility>
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "game/ads/ad_event_listener.h"
#include "game/ads/ad_helper.h"
#include "game/ads/ads_helper.h"
#include "game/ads/ads_service_max.h"
#include "game/ads/app_open_ad_manager.h"
#include "game/ads/max_ad_system.h"
#include "game/ads/result_road_ads.h"
#include "game/ads/rewarded_video.h"
#include "game/analytics/td_analytic_cz.h"
#include "game/flow/core_loop_context_flow.h"
#include "kit/settings/settings.h"
#include "screens/ads/house_ad.h"
#include "sdk/local/house_ad_mediation.h"

namespace Cadenzo {

namespace {
double Number(const char* key, double fallback, double min, double max) {
    const Engine::Json* value = GameKit::Settings::Current().Find(key);
    if (!value || !value->IsNumber()) return fallback;
    return std::clamp(value->AsDouble(), min, max);
}

std::string Text(const char* key, const char* fallback) {
    return GameKit::Settings::Current().GetString(key, fallback);
}
}  // namespace

void BuildAdLayer(Engine::Scene& persistent, CoreLoopContextFlow& flow) {
    Sdk::HouseAdMediation::Options options;
    options.fill = Number("ads.fill", 1, 0, 1);
    options.loadSeconds = Number("ads.loadSeconds", 0.5, 0, 3600);
    options.failDisplay = Number("ads.failDisplay", 0, 0, 1);
    options.revenue = Number("ads.revenue", 0, 0, 1000);
    auto mediation = std::make_shared<Sdk::HouseAdMediation>(options);
    auto presenter = std::make_shared<HouseAdPresenter>(persistent.CreateObject("HouseAds"));
    mediation->SetPresenter(presenter);

    auto& object = persistent.CreateObject("Ads");
    object.SetActive(false);
    auto& adapter = object.AddComponent<MAXAdSystem>();
    adapter.SetMediation(mediation);
    auto& service = object.AddComponent<AdsServiceMax>();
    service.maxAdSystem = Engine::Handle<MAXAdSystem>(adapter);
    service.SetLoadingPanel(presenter);
    service.SetNeedsNetwork(false);  // house ads come from the device itself
    auto& facade = object.AddComponent<AdsHelper>();
    facade.oxuMaxAds = Engine::Handle<AdsServiceBase>(service);
    auto& config = facade.adsPlatformConfig.androidAdsConfig;
    config.appKey = Text("ads.sdkKey", "");
    config.interstitalAdUnitId = Text("ads.interstitialUnitId", "house-interstitial");
    config.rewardAdUnitId = Text("ads.rewardedUnitId", "house-rewarded");
    config.bannerAdUnitId = Text("ads.bannerUnitId", "house-banner");
    auto& appOpen = object.AddComponent<AppOpenAdManager>();
    appOpen._androidOpenAdUnitId = Text("ads.appOpenUnitId", "house-app-open");
    appOpen.SetMediation(mediation);
    object.AddComponent<AdEventListener>()._adsHelper = Engine::Handle<AdsHelper>(facade);
    object.AddComponent<TDAnalyticCZ>().SetAdService(&service);
    object.SetActive(true);

    // No start-up runner holds them yet: each starts on its own and always reports success. The ad-break table
    // is a start-up service of its own, read once the remote configuration names its location.
    facade.InitInternal({});
    appOpen.InitInternal({});

    static ResultRoadAds resultRoad;
    IResultRoadAds::SetCurrent(&resultRoad);
    flow.OnGameEndedEvt.Add(std::function<void()>([] { AppOpenAdManager::OnGameEndedEvt.Invoke(); }));

    // The catalogue's purchases by video go through the game's ad rules. Each request is answered once: a video
    // left before its reward brings no outcome of its own, only its close, and that close is the answer "no
    // reward" (a reward comes before the close that follows it).
    RewardedVideo::SetShow([](AdContext context, RewardedVideo::Handler onResult) {
        auto answered = std::make_shared<bool>(false);
        auto answer = [answered, onResult = std::move(onResult)](RewardedVideoResult result) {
            if (std::exchange(*answered, true) || !onResult) return;
            onResult(result);
        };
        const auto request = AdHelper::ShowRewardedAd(std::move(context));
        request->OnAdResult([answer](AdResult result) { answer({result.isSuccess, result.isUseSkipit}); });
        request->OnClosed([answer] { answer({}); });
    });
}

}  // namespace Cadenzo

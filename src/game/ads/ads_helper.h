#pragma once

#include "engine/core/life.h"
#include "game/ads/ads_platform_config.h"
#include "game/ads/ads_service_base.h"
#include "kit/startup/service_init_base.h"

#include <memory>

namespace Cadenzo {

/// The game's one entry to the ad service layer: picks the active service, starts it 0.1 s after start-up with the
/// Android configuration and turns each show request into a callback returned at once.
class AdsHelper final : public GameKit::ServiceInitBase {
public:
    static AdsHelper* Instance() { return _instance.Get(); }

    /// The active service (scene data); listeners subscribe to its events.
    Engine::Handle<AdsServiceBase> oxuMaxAds;
    AdsPlatformConfig adsPlatformConfig;

    AdsServiceBase* AdsService() const { return _adsService.Get(); }
    const std::string& UnitIDInterstitial() const { return adsPlatformConfig.androidAdsConfig.interstitalAdUnitId; }
    const std::string& UnitIDRewarded() const { return adsPlatformConfig.androidAdsConfig.rewardAdUnitId; }

    float Progress() const override { return 1; }
    void Init(const AdsPlatformConfig::AdsConfig& adsConfig);
    /// The new callback of the request, or null (logged) without a service.
    std::shared_ptr<AdCallback> ShowRewardVideo(AdContext adContext);
    std::shared_ptr<AdCallback> ShowInterstitial(AdContext adContext);
    void SetDebugMode(bool debugMode);
    void ActiveAdLoading(bool isActive);

protected:
    void Awake() override;
    Engine::Task<bool> InitAsync() override;

private:
    bool HasAdsServices(bool needLog) const;
    Engine::Task<> InitDelay();

    Engine::Handle<AdsServiceBase> _adsService;
    static inline Engine::Handle<AdsHelper> _instance;
};

}  // namespace Cadenzo

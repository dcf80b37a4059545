/*
 * Forwards the game's ad calls to the service picked in Awake; calls made without a service do
 * nothing beyond an error log in some cases. A show request creates the callback first, starts the
 * service's task without waiting for it and returns the callback, so the outcome reaches the
 * caller only through that object.
 */
#include "game/ads/ads_helper.h"

#include "engine/core/log.h"

namespace Cadenzo {

void AdsHelper::Awake() {
    _instance = Engine::Handle<AdsHelper>(this);
    _adsService = oxuMaxAds;
}

Engine::Task<bool> AdsHelper::InitAsync() {
    // Start-up gets its true at once and does not wait for the delayed Init, so true does not mean
    // that the service is ready.
    InitDelay().Forget();
    co_return true;
}

Engine::Task<> AdsHelper::InitDelay() {
    co_await Engine::Delay(0.1);
    Init(adsPlatformConfig.GetAdsConfig());
}

void AdsHelper::Init(const AdsPlatformConfig::AdsConfig& adsConfig) {
    if (AdsServiceBase* service = AdsService()) service->Init(adsConfig);
}

bool AdsHelper::HasAdsServices(bool needLog) const {
    if (AdsService()) return true;
    if (needLog) Engine::Log::Error("[ADS HELPER] adsService is NULL!!!");
    return false;
}

std::shared_ptr<AdCallback> AdsHelper::ShowRewardVideo(AdContext adContext) {
    const bool has = HasAdsServices(true);
    Engine::Log::Info("ShowRewardVideo : {}", has ? "True" : "False");
    if (!has) return nullptr;
    // The callback must exist before the show starts, because the service answers whichever
    // callback is current for the format.
    auto callback = AdsService()->CreateRewardedAdCallback();
    AdsService()->ShowRewardVideo(std::move(adContext)).Forget();
    return callback;
}

std::shared_ptr<AdCallback> AdsHelper::ShowInterstitial(AdContext adContext) {
    Engine::Log::Info("ShowInterstitial");
    if (!HasAdsServices(true)) return nullptr;
    auto callback = AdsService()->CreateInterstitialAdCallback();
    AdsService()->ShowInterstitial(std::move(adContext)).Forget();
    return callback;
}

void AdsHelper::SetDebugMode(bool debugMode) {
    if (AdsServiceBase* service = AdsService()) service->SetDebugMode(debugMode);
}

void AdsHelper::ActiveAdLoading(bool isActive) {
    if (HasAdsServices(true)) AdsService()->ActiveAdLoading(isActive);
}

}  // namespace Cadenzo

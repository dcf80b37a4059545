/*
 * Connects the base service's ad handlers to a MAXAdSystem and hands that adapter its unit ids.
 * Initialisation finds the adapter, subscribes the handlers, starts it and then runs the base
 * initialisation. From then on the adapter's events go straight to AdsServiceBase, while
 * GetIAdsSystem gives access to the adapter itself.
 */
#include "game/ads/ads_service_max.h"

#include "engine/scene/game_object.h"

namespace Cadenzo {

IAds* AdsServiceMax::GetIAdsSystem() {
    // The handle wins over a component on the same object. The fallback is looked up on each call
    // and not stored, so this also works before Init.
    if (MAXAdSystem* ads = maxAdSystem.Get()) return ads;
    return GetGameObject().GetComponent<MAXAdSystem>();
}

void AdsServiceMax::Init(const AdsPlatformConfig::AdsConfig& adsConfig) {
    if (!maxAdSystem) maxAdSystem = Engine::Handle<MAXAdSystem>(GetGameObject().GetComponent<MAXAdSystem>());
    if (MAXAdSystem* ads = maxAdSystem.Get()) {
        // Subscribing comes before ads->Init because that call starts the mediation service. The
        // request and impression events are declared on MAXAdSystem and not on IAds, hence the
        // concrete pointer.
        ads->InterstitialRequestCallback.AddOnce(this, &AdsServiceBase::OnInterstitialRequestCallback);
        ads->InterstitialLoadedCallback.AddOnce(this, &AdsServiceBase::OnInterstitialLoadedCallback);
        ads->InterstitialLoadFailedCallback.AddOnce(this, &AdsServiceBase::OnInterstitialLoadFailedCallback);
        ads->InterstitialOpenedCallback.AddOnce(this, &AdsServiceBase::OnInterstitialOpenedCallback);
        ads->InterstitialClosedCallback.AddOnce(this, &AdsServiceBase::OnInterstitialClosedCallback);
        ads->InterstitialShowSucceededCallback.AddOnce(this, &AdsServiceBase::OnInterstitialShowSucceededCallback);
        ads->InterstitialShowFailedCallback.AddOnce(this, &AdsServiceBase::OnInterstitialShowFailedCallback);
        ads->InterstitialClickedCallback.AddOnce(this, &AdsServiceBase::OnInterstitialClickedCallback);
        ads->RewardedVideoRequestCallback.AddOnce(this, &AdsServiceBase::OnRewardedVideoRequestCallback);
        ads->RewardedVideoLoadedCallback.AddOnce(this, &AdsServiceBase::OnRewardedVideoLoadedCallback);
        ads->RewardedVideoLoadFailedCallback.AddOnce(this, &AdsServiceBase::OnRewardedVideoLoadFailedCallback);
        ads->RewardedVideoShowFailedCallback.AddOnce(this, &AdsServiceBase::OnRewardedVideoShowFailedCallback);
        ads->RewardedVideoOpenedCallback.AddOnce(this, &AdsServiceBase::OnRewardedVideoOpenedCallback);
        ads->RewardedVideoClosedCallback.AddOnce(this, &AdsServiceBase::OnRewardedVideoClosedCallback);
        ads->RewardedReceivedRewardCallback.AddOnce(this, &AdsServiceBase::OnRewardedReceivedRewardCallback);
        ads->RewardedVideoClickCallback.AddOnce(this, &AdsServiceBase::OnRewardedVideoClickCallback);
        ads->ImpressionSuccessCallback.AddOnce(this, &AdsServiceBase::OnImpression);
        // Filled by position: key, banner, reward, interstitial. All four members are strings, so
        // swapped ids would still compile.
        ads->Init(AdUnitIDConfig{adsConfig.appKey, adsConfig.bannerAdUnitId, adsConfig.rewardAdUnitId,
                                 adsConfig.interstitalAdUnitId});
    }
    // Runs even when no adapter was found.
    AdsServiceBase::Init(adsConfig);
}

}  // namespace Cadenzo

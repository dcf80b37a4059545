/*
 * Translates the mediation service's format-tagged notifications into the separate interstitial
 * and rewarded events of IAds, and turns requests and shows into calls with the matching unit id.
 * SetMediation has to come before Init, which stores the ids, subscribes and starts the service.
 * Once the service reports that it is initialised, the first loads follow in a staggered sequence.
 * Without ids or a mediation service, requests and shows do nothing.
 */
#include "game/ads/max_ad_system.h"

#include "engine/core/task.h"
#include "game/analytics/dovetrail_event.h"
#include "sdk/ads/ads_sdk_events.h"

namespace Cadenzo {

void MAXAdSystem::Init(AdUnitIDConfig config) {
    _adUnitConfig = std::move(config);
    // The ids are kept even here, but the adapter stays uninitialised and nothing is subscribed.
    if (!_mediation) return;
    // Subscribed ahead of Initialize so that a service which finishes inside that call still finds
    // its listener. The other handlers can follow, because the loads started from there first wait
    // for the end of the frame.
    _mediation->OnInitialized.AddOnce(this, &MAXAdSystem::OnSdkInitializedEvent);
    _mediation->Initialize(_adUnitConfig->AppKey);
    _mediation->OnLoaded.AddOnce(this, &MAXAdSystem::OnLoaded);
    _mediation->OnLoadFailed.AddOnce(this, &MAXAdSystem::OnLoadFailed);
    _mediation->OnDisplayed.AddOnce(this, &MAXAdSystem::OnDisplayed);
    _mediation->OnClicked.AddOnce(this, &MAXAdSystem::OnClicked);
    _mediation->OnHidden.AddOnce(this, &MAXAdSystem::OnHidden);
    _mediation->OnDisplayFailed.AddOnce(this, &MAXAdSystem::OnDisplayFailed);
    _mediation->OnRewardReceived.AddOnce(this, &MAXAdSystem::OnReward);
    _mediation->OnRevenuePaid.AddOnce(this, &MAXAdSystem::OnRevenuePaid);
    // Means that the wiring is done, not that the service has finished starting; that is what
    // OnSdkInitializedEvent reports.
    _isInitialized = true;
}

void MAXAdSystem::OnSdkInitializedEvent() {
    DovetrailEvent::LogAdMediationInitSuccess();
    // Tells listeners outside the adapter, such as AdjustManager, before the first loads begin.
    Sdk::AdsSdkEvents::OnSdkInitialized.Invoke();
    FirstLoads().Forget();
}

// Spreads the first requests out: the rewarded video 0.5 seconds after the end of the frame, the
// interstitial 3 seconds later, at about 3.5 seconds.
Engine::Task<> MAXAdSystem::FirstLoads() {
    co_await Engine::EndOfFrame();
    co_await Engine::Delay(0.5);
    RequestVideoAds();
    co_await Engine::Delay(3.0);
    RequestFullAds();
}

bool MAXAdSystem::IsAdReady(AdType type) const {
    if (!_adUnitConfig || !_mediation) return false;
    switch (type) {
        case AdType::Interstitial:
            return _mediation->IsReady(Sdk::AdFormat::Interstitial, _adUnitConfig->InterstitialAdUnitID);
        case AdType::Reward:
            return _mediation->IsReady(Sdk::AdFormat::Rewarded, _adUnitConfig->RewardAdUnitID);
        // Other types, such as OpenAd, are never ready through this adapter.
        default:
            return false;
    }
}

void MAXAdSystem::RequestFullAds() {
    if (!_adUnitConfig || !_mediation) return;
    _mediation->Load(Sdk::AdFormat::Interstitial, _adUnitConfig->InterstitialAdUnitID);
    // Raised after the load has been handed over; it announces a request, not a result.
    InterstitialRequestCallback.Invoke();
}

void MAXAdSystem::RequestVideoAds() {
    if (!_adUnitConfig || !_mediation) return;
    _mediation->Load(Sdk::AdFormat::Rewarded, _adUnitConfig->RewardAdUnitID);
    RewardedVideoRequestCallback.Invoke();
}

void MAXAdSystem::ShowFullAds(const std::string&) {
    if (_adUnitConfig && _mediation) _mediation->Show(Sdk::AdFormat::Interstitial, _adUnitConfig->InterstitialAdUnitID);
}

void MAXAdSystem::ShowVideoAds(const std::string&) {
    if (_adUnitConfig && _mediation) _mediation->Show(Sdk::AdFormat::Rewarded, _adUnitConfig->RewardAdUnitID);
}

// App-open ads are the app-open manager's own business; only their revenue comes through here.

void MAXAdSystem::OnLoaded(Sdk::AdFormat format, const std::string& /*unitId*/) {
    if (format == Sdk::AdFormat::Interstitial) InterstitialLoadedCallback.Invoke();
    if (format == Sdk::AdFormat::Rewarded) RewardedVideoLoadedCallback.Invoke();
}

void MAXAdSystem::OnLoadFailed(Sdk::AdFormat format, const std::string& /*error*/) {
    if (format == Sdk::AdFormat::Interstitial) InterstitialLoadFailedCallback.Invoke();
    if (format == Sdk::AdFormat::Rewarded) RewardedVideoLoadFailedCallback.Invoke();
}

void MAXAdSystem::OnDisplayed(Sdk::AdFormat format) {
    if (format == Sdk::AdFormat::Interstitial) InterstitialOpenedCallback.Invoke();
    if (format == Sdk::AdFormat::Rewarded) RewardedVideoOpenedCallback.Invoke();
}

void MAXAdSystem::OnClicked(Sdk::AdFormat format) {
    if (format == Sdk::AdFormat::Interstitial) InterstitialClickedCallback.Invoke();
    if (format == Sdk::AdFormat::Rewarded) RewardedVideoClickCallback.Invoke();
}

void MAXAdSystem::OnHidden(Sdk::AdFormat format) {
    if (format == Sdk::AdFormat::Interstitial) {
        // Success is reported when the interstitial is hidden, and before the close, so a listener
        // to both knows the outcome by the time it handles the closing.
        InterstitialShowSucceededCallback.Invoke();
        InterstitialClosedCallback.Invoke();
    }
    if (format == Sdk::AdFormat::Rewarded) RewardedVideoClosedCallback.Invoke();
}

void MAXAdSystem::OnDisplayFailed(Sdk::AdFormat format, const std::string& /*error*/) {
    if (format == Sdk::AdFormat::Interstitial) {
        InterstitialShowFailedCallback.Invoke();
        // A failed interstitial is replaced right away, after its listeners have been told. For a
        // rewarded video the failure is only passed on.
        RequestFullAds();
    }
    if (format == Sdk::AdFormat::Rewarded) RewardedVideoShowFailedCallback.Invoke();
}

void MAXAdSystem::OnReward(Sdk::AdFormat format) {
    if (format == Sdk::AdFormat::Rewarded) RewardedReceivedRewardCallback.Invoke();
}

void MAXAdSystem::OnRevenuePaid(Sdk::AdFormat format, const Sdk::AdImpression& impression) {
    // Whatever is neither interstitial nor rewarded is reported as OpenAd, which is how app-open
    // revenue gets its type.
    const AdType type = format == Sdk::AdFormat::Interstitial ? AdType::Interstitial
                        : format == Sdk::AdFormat::Rewarded   ? AdType::Reward
                                                              : AdType::OpenAd;
    ImpressionSuccessCallback.Invoke(impression.adUnitId, impression, type);
}

}  // namespace Cadenzo

#pragma once

#include "engine/core/cancellation.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "game/ads/ad_callback.h"
#include "game/ads/ad_context.h"
#include "game/ads/ad_loading_panel.h"
#include "game/ads/ad_show_call_events.h"
#include "game/ads/ad_type.h"
#include "game/ads/i_ads.h"
#include "sdk/ads/mediation.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace Cadenzo {

/// Where a banner would stand. No adapter of this game draws banners.
enum class BannerPosition { TOP = 1, BOTTOM = 2 };

/// The network-neutral ad service: turns a show request into an ad shown at once or a load waited on (5 s for an
/// interstitial, 10 s for a rewarded video, while the network is there), keeps loads going with bounded retries,
/// covers the wait with the loading panel, answers each request through its AdCallback and raises one event per
/// step of an ad's life with the context of the latest show request.
class AdsServiceBase : public Engine::Component, public IAdShowCallEvents {
public:
    using ContextEvent = Engine::Event<const AdContext&>;

    static constexpr int MAX_RETRY_COUNT = 5;
    static constexpr double RETRY_DELAY = 5.0;
    static constexpr double kInterstitialWait = 5, kRewardedWait = 10, kLoadingTimeout = 30;
    static constexpr std::string_view TAICHI_CACHE_KEY = "TAICHI_AD_REVENUE_MICROS";
    static constexpr std::int64_t TAICHI_TRIGGER_THRESHOLD_MICROS = 10000;

    std::shared_ptr<AdCallback> RewardedAdCallback;
    std::shared_ptr<AdCallback> InterstitialAdCallback;
    /// The last banner position asked for.
    BannerPosition curBannerPosition{};

    ContextEvent OnInterstitialRequestCallbackEvt, OnInterstitialLoadedCallbackEvt, OnInterstitialLoadFailedCallbackEvt,
        OnInterstitialReadyCallbackEvt, OnInterstitialNotReadyCallbackEvt, OnInterstitialOpenedCallbackEvt,
        OnInterstitialShowSucceededCallbackEvt, OnInterstitialShowFailedCallbackEvt, OnInterstitialClickedCallbackEvt,
        OnInterstitialClosedCallbackEvt;
    ContextEvent OnRewardedVideoRequestCallbackEvt, OnRewardedVideoLoadedCallbackEvt,
        OnRewardedVideoLoadFailedCallbackEvt, OnRewardedVideoReadyCallbackEvt, OnRewardedVideoNotReadyCallbackEvt,
        OnRewardedVideoClickCallbackEvt, OnRewardedCallbackEvt, OnRewardedVideoOpenedCallbackEvt,
        OnRewardedVideoClosedCallbackEvt, OnRewardedVideoShowFailedCallbackEvt;
    /// No adapter reports banners; these are never raised.
    ContextEvent OnBannerRequestSucceededCallbackEvt, OnBannerRequestFailedCallbackEvt, OnBannerAdsClickCallbackEvt,
        OnBannerShowCallbackEvt;

    // The two show-call events, raised one frame after a show request before the ready test.
    ContextEvent& OnInterstitialCallShowEvt() override { return _onInterstitialCallShow; }
    ContextEvent& OnRewardedVideoCallShowEvt() override { return _onRewardedVideoCallShow; }

    virtual std::string adsName() const = 0;
    virtual IAds* GetIAdsSystem() = 0;
    virtual void Init(const AdsPlatformConfig::AdsConfig& adsConfig);
    /// Waits one frame, then shows a ready ad or waits for one; answers the current callback of the format.
    virtual Engine::Task<std::shared_ptr<AdCallback>> ShowRewardVideo(AdContext adContext);
    virtual Engine::Task<std::shared_ptr<AdCallback>> ShowInterstitial(AdContext adContext);
    /// Banners: the position is kept; nothing is loaded or drawn, and nothing in the game asks for one.
    virtual void RequestBanner(BannerPosition position) { curBannerPosition = position; }
    virtual void ShowBanner() {}
    virtual void HideBanner() {}
    virtual void DestroyBanner() {}
    /// Revenue of one paid impression to attribution, both analytics schemas and the whole-cent counter.
    virtual void OnImpressionSuccessCallback(const std::string& adUnitId, const Sdk::AdImpression& adInfo,
                                             AdType adType);

    const AdContext& GetAdContext() const { return _adContext; }
    void SetAdContext(AdContext adContext) { _adContext = std::move(adContext); }
    void SetDebugMode(bool debugMode) { _debugMode = debugMode; }
    bool IsDebugMode() const { return _debugMode; }
    std::shared_ptr<AdCallback> CreateRewardedAdCallback();
    std::shared_ptr<AdCallback> CreateInterstitialAdCallback();
    bool IsAdReady(AdType type);
    void RequestFullAds();
    void RequestVideoAds();
    void ActiveAdLoading(bool isActive);
    void SetLoadingPanel(std::shared_ptr<IAdLoadingPanel> panel) { _loadingPanel = std::move(panel); }
    /// Whether a wait for a load may go on: the network is there, or the mediation service needs none.
    void SetNeedsNetwork(bool needsNetwork) { _needsNetwork = needsNetwork; }

    // The adapter's notifications.
    void OnInterstitialRequestCallback();
    void OnInterstitialLoadedCallback();
    void OnInterstitialLoadFailedCallback();
    void OnInterstitialOpenedCallback();
    void OnInterstitialShowSucceededCallback();
    void OnInterstitialShowFailedCallback();
    void OnInterstitialClickedCallback();
    void OnInterstitialClosedCallback();
    void OnRewardedVideoRequestCallback();
    void OnRewardedVideoLoadedCallback();
    void OnRewardedVideoLoadFailedCallback();
    void OnRewardedVideoOpenedCallback();
    void OnRewardedVideoClickCallback();
    void OnRewardedReceivedRewardCallback();
    void OnRewardedVideoClosedCallback();
    void OnRewardedVideoShowFailedCallback();
    void OnBannerRequestSucceededCallback();
    void OnBannerRequestFailedCallback();
    void OnBannerAdsClickCallback();
    void OnBannerShowCallback();
    void OnImpression(const std::string& adUnitId, const Sdk::AdImpression& adInfo, AdType adType) {
        OnImpressionSuccessCallback(adUnitId, adInfo, adType);
    }

    int RewardedRetryCount() const { return _rewardedRetryCount; }
    int InterstitialRetryCount() const { return _interstitialRetryCount; }

private:
    bool NetworkReachable() const;
    void TryToIEShowRewardedAds();
    void TryToIEShowFullScreenAds();
    Engine::Task<> ILazyShowVideo(Engine::CancellationToken token);
    Engine::Task<> ILazyShowInterstitial(Engine::CancellationToken token);
    Engine::Task<> IStartLoadingTimeout(Engine::CancellationToken token);
    Engine::Task<> RetryRequestRewardedAd();
    Engine::Task<> RetryRequestInterstitialAd();

    ContextEvent _onInterstitialCallShow, _onRewardedVideoCallShow;
    AdContext _adContext;
    std::shared_ptr<IAdLoadingPanel> _loadingPanel;
    Engine::CancellationSource _loadInterstitial, _loadVideoAds, _loadingTimeout;
    bool _debugMode = false;
    bool _needsNetwork = true;
    int _rewardedRetryCount = 0;
    int _interstitialRetryCount = 0;
};

}  // namespace Cadenzo

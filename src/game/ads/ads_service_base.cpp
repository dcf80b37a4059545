/*
 * Turns show requests and the adapter's notices into answers on the current AdCallback and into
 * events carrying the stored context. A show request waits a frame, then either shows a ready ad
 * or asks for a load and polls until the ad is ready, the network is gone or the time is up. The
 * adapter's notices then report opening, result and closing, and a closed or failed show asks for
 * the next load. The callbacks, the context and the loading panel are shared by both formats'
 * paths, so a later request changes what later notices carry.
 */
#include "game/ads/ads_service_base.h"

#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "engine/scene/time.h"
#include "game/analytics/analytics_backends.h"
#include "game/analytics/dovetrail_event.h"

#include <cmath>

namespace Cadenzo {

namespace {
/// Fires one notification of the current callback; the callback is kept alive while it dispatches, even when a
/// handler replaces it with a new request.
template <class F>
void Fire(const std::shared_ptr<AdCallback>& current, F&& call) {
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the copy is what keeps it alive
    if (std::shared_ptr<AdCallback> callback = current) call(*callback);
}
}  // namespace

void AdsServiceBase::Init(const AdsPlatformConfig::AdsConfig&) {
    // The key and unit ids stay out of the log.
    Engine::Log::Info("Init AdsServiceBase: ");
}

std::shared_ptr<AdCallback> AdsServiceBase::CreateRewardedAdCallback() {
    // Replaces the current callback, so later notices go to the new one. A holder of the earlier
    // callback keeps the object but hears nothing more from this service.
    RewardedAdCallback = std::make_shared<AdCallback>();
    return RewardedAdCallback;
}

std::shared_ptr<AdCallback> AdsServiceBase::CreateInterstitialAdCallback() {
    InterstitialAdCallback = std::make_shared<AdCallback>();
    return InterstitialAdCallback;
}

bool AdsServiceBase::IsAdReady(AdType type) {
    IAds* ads = GetIAdsSystem();
    // Without an ad system the answer is false, so a request then takes the waiting path and can
    // end as failed instead of being dropped.
    return ads && ads->IsAdReady(type);
}

void AdsServiceBase::RequestFullAds() {
    Engine::Log::Info("RequestFullAds");
    if (IAds* ads = GetIAdsSystem()) ads->RequestFullAds();
}

void AdsServiceBase::RequestVideoAds() {
    if (IAds* ads = GetIAdsSystem()) ads->RequestVideoAds();
}

bool AdsServiceBase::NetworkReachable() const { return !_needsNetwork || Engine::Device::HasInternet(); }

void AdsServiceBase::ActiveAdLoading(bool isActive) {
    if (_loadingPanel) _loadingPanel->SetLoadingVisible(isActive);
    // Showing and hiding both cancel the pending timeout, so a timeout left from an earlier
    // request cannot hide the panel of a later one. The new source gives the next timeout a token
    // that this cancel has not touched.
    _loadingTimeout.Cancel();
    _loadingTimeout = Engine::CancellationSource();
    if (isActive) IStartLoadingTimeout(_loadingTimeout.Token()).Forget();
}

Engine::Task<> AdsServiceBase::IStartLoadingTimeout(Engine::CancellationToken token) {
    // Hides the panel if nothing else has done so in 30 real seconds. That is longer than either
    // load wait (5 s and 10 s), so it does not uncover a wait still in progress.
    co_await Engine::DelayRealtime(kLoadingTimeout, token);
    ActiveAdLoading(false);
}

Engine::Task<std::shared_ptr<AdCallback>> AdsServiceBase::ShowRewardVideo(AdContext adContext) {
    // The frame's delay gives the caller time to add its handlers to the callback; without it, a
    // debug answer or an early failure could fire before they are there.
    co_await Engine::NextFrame();
    // Debug mode answers with a fake success and leaves early: the context stays that of the
    // previous request, no event is raised and the panel is not touched.
    if (_debugMode) {
        Engine::Log::Info("Get Ads On Debug Mode");
        Fire(RewardedAdCallback, [](AdCallback& c) { c.FakeAdResult(true); });
        co_return RewardedAdCallback;
    }
    // The context is stored before the first event because the events, including those of later
    // adapter notices, are raised with this field and not with the argument.
    _adContext = std::move(adContext);
    _onRewardedVideoCallShow.Invoke(_adContext);
    IAds* ads = GetIAdsSystem();
    ActiveAdLoading(true);
    if (ads && ads->IsAdReady(AdType::Reward)) {
        OnRewardedVideoReadyCallbackEvt.Invoke(_adContext);
        ads->ShowVideoAds();
        // On the ready path the panel goes as soon as ShowVideoAds returns. On the other path it
        // stays up, and ILazyShowVideo takes it down when the wait ends.
        ActiveAdLoading(false);
    } else {
        TryToIEShowRewardedAds();
    }
    // The task ends once the ad is asked for or the wait has begun, not when the ad is over; the
    // outcome comes through the callback.
    co_return RewardedAdCallback;
}

Engine::Task<std::shared_ptr<AdCallback>> AdsServiceBase::ShowInterstitial(AdContext adContext) {
    // As with rewarded videos, the frame's delay lets the caller attach handlers before any
    // answer, the debug one included.
    co_await Engine::NextFrame();
    if (_debugMode) {
        Engine::Log::Info("Get Ads On Debug Mode");
        Fire(InterstitialAdCallback, [](AdCallback& c) { c.FakeAdResult(true); });
        co_return InterstitialAdCallback;
    }
    Engine::Log::Info("[Interstitial] ShowInterstitial");
    IAds* ads = GetIAdsSystem();
    _adContext = std::move(adContext);
    _onInterstitialCallShow.Invoke(_adContext);
    ActiveAdLoading(true);
    if (ads && ads->IsAdReady(AdType::Interstitial)) {
        OnInterstitialReadyCallbackEvt.Invoke(_adContext);
        ads->ShowFullAds();
        ActiveAdLoading(false);
    } else {
        // Nothing is ready, so a load is requested and waited for; the panel raised above stays
        // until ILazyShowInterstitial ends.
        TryToIEShowFullScreenAds();
    }
    co_return InterstitialAdCallback;
}

void AdsServiceBase::TryToIEShowRewardedAds() {
    RequestVideoAds();
    // A newer request cancels the wait of the older one, so two waits for a video do not both try
    // to show it. Interstitials have a source of their own, and neither format cancels the other.
    _loadVideoAds.Cancel();
    _loadVideoAds = Engine::CancellationSource();
    ILazyShowVideo(_loadVideoAds.Token()).Forget();
}

void AdsServiceBase::TryToIEShowFullScreenAds() {
    RequestFullAds();
    _loadInterstitial.Cancel();
    _loadInterstitial = Engine::CancellationSource();
    ILazyShowInterstitial(_loadInterstitial.Token()).Forget();
}

// The waits count real time: a request made while the game stands paused must still end.
Engine::Task<> AdsServiceBase::ILazyShowVideo(Engine::CancellationToken token) {
    Engine::Log::Info("[VideoAds] LogEventVideoAdsShowReady");
    const double start = Engine::Time::UnscaledTimeSinceStart();
    std::string reason;
    // Readiness is tested first, so an ad that is already loaded is shown even when the network
    // has gone. The network is tested again each frame, so losing it ends the wait without using
    // up the time. A wait begun at 100 s still goes on at 110 s exactly and stops at the first
    // frame after that.
    while (!IsAdReady(AdType::Reward)) {
        if (!NetworkReachable()) {
            reason = "NotReachable";
            break;
        }
        if (Engine::Time::UnscaledTimeSinceStart() - start > kRewardedWait) {
            reason = "Timeout";
            break;
        }
        co_await Engine::NextFrame(token);
    }
    // The loop ends for three causes, so readiness is asked once more to choose between showing
    // and failing. A true answer also means that the ad system was not null, which is why the next
    // call does not test it.
    if (IsAdReady(AdType::Reward)) {
        OnRewardedVideoReadyCallbackEvt.Invoke(_adContext);
        GetIAdsSystem()->ShowVideoAds();
    } else {
        Engine::Log::Info("[VideoAds] LogEventVideoAdsShowNotReady :: {}", reason);
        OnRewardedVideoNotReadyCallbackEvt.Invoke(_adContext);
        // The failed notice comes before the false result, the same order as for a failed show.
        // Both go to the same callback even if the first handler starts a new request, because
        // Fire holds its own copy.
        Fire(RewardedAdCallback, [](AdCallback& c) {
            c.CallOnFailed();
            c.CallOnAdResult(false);
        });
    }
    ActiveAdLoading(false);
}

Engine::Task<> AdsServiceBase::ILazyShowInterstitial(Engine::CancellationToken token) {
    Engine::Log::Info("[Interstitial] LazyShowInterstitial");
    // The panel is already up from ShowInterstitial; this call starts its 30 s timeout afresh.
    ActiveAdLoading(true);
    const double start = Engine::Time::UnscaledTimeSinceStart();
    while (!IsAdReady(AdType::Interstitial)) {
        // Gives up at the first frame without a network or more than 5 s after the start, and the
        // readiness test below then decides the outcome.
        if (!NetworkReachable() || Engine::Time::UnscaledTimeSinceStart() - start > kInterstitialWait) break;
        co_await Engine::NextFrame(token);
    }
    if (IsAdReady(AdType::Interstitial)) {
        OnInterstitialReadyCallbackEvt.Invoke(_adContext);
        GetIAdsSystem()->ShowFullAds();
    } else {
        OnInterstitialNotReadyCallbackEvt.Invoke(_adContext);
        Fire(InterstitialAdCallback, [](AdCallback& c) {
            c.CallOnFailed();
            c.CallOnAdResult(false);
        });
    }
    ActiveAdLoading(false);
}

Engine::Task<> AdsServiceBase::RetryRequestInterstitialAd() {
    Engine::Log::Info("[Interstitial] Retry in {}s...", RETRY_DELAY);
    // The delay is the same 5 real seconds for every retry and does not grow with the count, and
    // it runs on while game time is paused.
    co_await Engine::DelayRealtime(RETRY_DELAY);
    Engine::Log::Info("[Interstitial] Retrying request");
    RequestFullAds();
}

Engine::Task<> AdsServiceBase::RetryRequestRewardedAd() {
    Engine::Log::Info("[RewardVideo] Retry in {}s...", RETRY_DELAY);
    co_await Engine::DelayRealtime(RETRY_DELAY);
    Engine::Log::Info("[RewardVideo] Retrying request");
    RequestVideoAds();
}

// --- the adapter's notifications ---

void AdsServiceBase::OnInterstitialRequestCallback() {
    Engine::Log::Info("[Interstitial] OnInterstitialRequestCallback");
    OnInterstitialRequestCallbackEvt.Invoke(_adContext);
}

void AdsServiceBase::OnInterstitialLoadedCallback() {
    // A successful load gives the next run of failures its full five retries again.
    _interstitialRetryCount = 0;
    Engine::Log::Info("[Interstitial] OnInterstitialRequestSucceededCallback");
    OnInterstitialLoadedCallbackEvt.Invoke(_adContext);
}

void AdsServiceBase::OnInterstitialLoadFailedCallback() {
    Engine::Log::Info("[Interstitial] OnInterstitialLoadFailedCallback - Retry {}/{}", _interstitialRetryCount,
                      MAX_RETRY_COUNT);
    OnInterstitialLoadFailedCallbackEvt.Invoke(_adContext);
    // The count runs from 0 to 5: the first five failures in a row each plan a retry, and the
    // sixth finds 5 and stops. The log above shows the count before it is raised, so the first
    // failure reads 0/5. After the stop, a show request or a closed ad can still ask for a load,
    // but the count stays at 5 until one succeeds.
    if (_interstitialRetryCount < MAX_RETRY_COUNT) {
        ++_interstitialRetryCount;
        RetryRequestInterstitialAd().Forget();
    } else {
        Engine::Log::Info("[Interstitial] Max retry reached, stop retrying");
    }
}

void AdsServiceBase::OnInterstitialOpenedCallback() {
    Engine::Log::Info("[Interstitial] OnInterstitialOpenedCallback");
    Fire(InterstitialAdCallback, [](AdCallback& c) { c.CallOnOpened(); });
    OnInterstitialOpenedCallbackEvt.Invoke(_adContext);
}

void AdsServiceBase::OnInterstitialShowSucceededCallback() {
    Engine::Log::Info("[Interstitial] OnInterstitialShowSucceededCallback");
    // For an interstitial, being shown is the success; the true result does not wait for the
    // player to close it.
    Fire(InterstitialAdCallback, [](AdCallback& c) { c.CallOnAdResult(true); });
    OnInterstitialShowSucceededCallbackEvt.Invoke(_adContext);
}

void AdsServiceBase::OnInterstitialShowFailedCallback() {
    Engine::Log::Info("[Interstitial] OnInterstitialShowFailedCallback");
    Fire(InterstitialAdCallback, [](AdCallback& c) {
        c.CallOnFailed();
        c.CallOnAdResult(false);
    });
    OnInterstitialShowFailedCallbackEvt.Invoke(_adContext);
    // A failed show also asks for the next ad, after the callback and the listeners have been
    // told.
    if (IAds* ads = GetIAdsSystem()) ads->RequestFullAds();
}

void AdsServiceBase::OnInterstitialClickedCallback() {
    Engine::Log::Info("[Interstitial] OnInterstitialClickedCallback");
    OnInterstitialClickedCallbackEvt.Invoke(_adContext);
}

void AdsServiceBase::OnInterstitialClosedCallback() {
    Engine::Log::Info("[Interstitial] OnInterstitialClosedCallback");
    Fire(InterstitialAdCallback, [](AdCallback& c) { c.CallOnClosed(); });
    OnInterstitialClosedCallbackEvt.Invoke(_adContext);
    // Loading starts again on closing, so that the next request has a chance to find an ad ready
    // and skip the wait.
    if (IAds* ads = GetIAdsSystem()) ads->RequestFullAds();
}

void AdsServiceBase::OnRewardedVideoRequestCallback() {
    Engine::Log::Info("[RewardVideo] OnRewardedVideoRequestCallback");
    OnRewardedVideoRequestCallbackEvt.Invoke(_adContext);
}

void AdsServiceBase::OnRewardedVideoLoadedCallback() {
    _rewardedRetryCount = 0;
    Engine::Log::Info("[RewardVideo] OnRewardedVideoLoadedCallback");
    OnRewardedVideoLoadedCallbackEvt.Invoke(_adContext);
}

void AdsServiceBase::OnRewardedVideoLoadFailedCallback() {
    Engine::Log::Info("[RewardVideo] OnRewardedVideoLoadFailedCallback - Retry {}/{}", _rewardedRetryCount,
                      MAX_RETRY_COUNT);
    OnRewardedVideoLoadFailedCallbackEvt.Invoke(_adContext);
    // Counts on its own, apart from interstitials, with the same limit of five retries in a row.
    if (_rewardedRetryCount < MAX_RETRY_COUNT) {
        ++_rewardedRetryCount;
        RetryRequestRewardedAd().Forget();
    } else {
        Engine::Log::Info("[RewardVideo] Max retry reached, stop retrying");
    }
}

void AdsServiceBase::OnRewardedVideoOpenedCallback() {
    Engine::Log::Info("[RewardVideo] OnRewardedVideoOpenedCallback");
    Fire(RewardedAdCallback, [](AdCallback& c) { c.CallOnOpened(); });
    OnRewardedVideoOpenedCallbackEvt.Invoke(_adContext);
}

void AdsServiceBase::OnRewardedVideoClickCallback() {
    Engine::Log::Info("[RewardVideo] OnRewardedVideoClickCallback");
    OnRewardedVideoClickCallbackEvt.Invoke(_adContext);
}

void AdsServiceBase::OnRewardedReceivedRewardCallback() {
    // A received reward clears the count as a successful load does.
    _rewardedRetryCount = 0;
    // The watched notice comes before the true result, and both are sent before the panel is
    // hidden and the event is raised.
    Fire(RewardedAdCallback, [](AdCallback& c) {
        c.CallOnWatched();
        c.CallOnAdResult(true);
    });
    ActiveAdLoading(false);
    Engine::Log::Info("[RewardVideo] OnRewardedReceivedRewardCallback");
    OnRewardedCallbackEvt.Invoke(_adContext);
}

void AdsServiceBase::OnRewardedVideoClosedCallback() {
    // Closing brings no result with it: true comes from the reward notice and false from the
    // failure paths, so a handler must not take closing as a reward.
    Fire(RewardedAdCallback, [](AdCallback& c) { c.CallOnClosed(); });
    ActiveAdLoading(false);
    Engine::Log::Info("[RewardVideo] OnRewardedVideoClosedCallback");
    OnRewardedVideoClosedCallbackEvt.Invoke(_adContext);
    if (IAds* ads = GetIAdsSystem()) ads->RequestVideoAds();
}

void AdsServiceBase::OnRewardedVideoShowFailedCallback() {
    Fire(RewardedAdCallback, [](AdCallback& c) {
        c.CallOnFailed();
        c.CallOnAdResult(false);
    });
    ActiveAdLoading(false);
    Engine::Log::Info("[RewardVideo] OnRewardedVideoShowFailedCallback");
    OnRewardedVideoShowFailedCallbackEvt.Invoke(_adContext);
    if (IAds* ads = GetIAdsSystem()) ads->RequestVideoAds();
}

void AdsServiceBase::OnBannerRequestSucceededCallback() {
    Engine::Log::Info("[BannerAds] OnBannerRequestSucceededCallback");
    OnBannerRequestSucceededCallbackEvt.Invoke(_adContext);
}

void AdsServiceBase::OnBannerRequestFailedCallback() {
    Engine::Log::Info("[BannerAds] OnBannerRequestFailedCallback");
    OnBannerRequestFailedCallbackEvt.Invoke(_adContext);
}

void AdsServiceBase::OnBannerAdsClickCallback() {
    Engine::Log::Info("[BannerAds] OnBannerAdsClickCallback");
    OnBannerAdsClickCallbackEvt.Invoke(_adContext);
}

void AdsServiceBase::OnBannerShowCallback() {
    Engine::Log::Info("[BannerAds] OnBannerShowCallback");
    OnBannerShowCallbackEvt.Invoke(_adContext);
}

// --- impression revenue ---

void AdsServiceBase::OnImpressionSuccessCallback(const std::string& adUnitId, const Sdk::AdImpression& adInfo,
                                                 AdType adType) {
    Engine::Log::Info("[Impression] OnImpressionSuccessCallback (MAX)");
    // Written as a negated test so that NaN is turned away along with zero and negative revenue;
    // none of them reaches the reports or the integer conversion below.
    if (!(adInfo.revenue > 0)) return;
    AnalyticsBackends::Attribution().TrackAdRevenue(
        {"applovin_max_sdk", adInfo.revenue, "USD", adInfo.networkName, adInfo.adUnitId, adInfo.placement});
    const std::vector<Sdk::EventParameter> parameters = {{"ad_platform", std::string("appLovin")},
                                                         {"ad_source", adInfo.networkName},
                                                         {"ad_format", adInfo.adFormat},
                                                         {"ad_unit_name", adUnitId},
                                                         {"value", adInfo.revenue},
                                                         {"currency", std::string("USD")}};
    // The reward name comes from the latest show request's context, while the network and format
    // come from the impression itself.
    DovetrailEvent::LogAdImpression(adInfo.revenue, adUnitId, _adContext.Reward, adInfo.networkName, adInfo.adFormat,
                                    adType);
    auto& events = AnalyticsBackends::Events();
    events.LogEvent("ad_impression", parameters);
    events.LogEvent("Ad_Impression_Revenue", parameters);
    // Whole cents are counted in micro-dollars, halves rounded to even; the rest waits for the next impression.
    auto& prefs = AnalyticsBackends::Preferences();
    const auto micros = static_cast<std::int64_t>(std::nearbyint(adInfo.revenue * 1'000'000.0));
    // Adds the remainder kept from earlier impressions. With 7000 kept, revenue of 0.0253 adds
    // 25300 and makes 32300: three one-cent events are sent and 2300 is kept.
    std::int64_t sum = micros + prefs.GetInt(TAICHI_CACHE_KEY, 0);
    if (sum >= TAICHI_TRIGGER_THRESHOLD_MICROS) {
        const Sdk::EventParameter cent[] = {{"value", 0.01}, {"currency", std::string("USD")}};
        for (std::int64_t i = sum / TAICHI_TRIGGER_THRESHOLD_MICROS; i > 0; --i)
            events.LogEvent("total_ads_revenue_001", cent);
        // Leaves 0 to 9999 micro-dollars, less than one cent, so the cents already reported are
        // not counted again.
        sum %= TAICHI_TRIGGER_THRESHOLD_MICROS;
    }
    // Stored even when no cent was reached; otherwise impressions worth less than a cent would be
    // lost and not add up.
    prefs.SetInt(TAICHI_CACHE_KEY, sum);
    prefs.Save();
}

}  // namespace Cadenzo

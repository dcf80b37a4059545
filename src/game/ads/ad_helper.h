#pragma once

#include "engine/core/task.h"
#include "game/ads/ad_context.h"
#include "game/ads/ad_process_data.h"

#include <memory>

namespace Cadenzo {

class AdCallback;
class AdsHelper;

/// The game's ad policy between the screens and the ad facade: interstitial pacing, the ad-break countdown, skip-it
/// payment instead of a video, the tester's no-ads switch, the "no ads" popup, and the flag that another ad is on
/// screen. Every request answers a handle at once; its outcome comes at least one frame later.
class AdHelper final {
public:
    /// Scaled game seconds at the last rewarded or interstitial request that went to the facade.
    static inline float lastShowAdTime = 0;
    /// From a rewarded or interstitial request to the facade until that ad's closed or failed notice.
    static inline bool IsAdShowing = false;

    static bool CanShowISAd();
    /// Yields once the interstitial has been requested (after the ad-break countdown when one runs).
    static Engine::Task<std::shared_ptr<AdProcessData>> ShowInterstitialAdWithBreakAd(AdContext context);
    static std::shared_ptr<AdProcessData> ShowInterstitialAd(AdContext context);
    static std::shared_ptr<AdProcessData> ShowRewardedAd(AdContext context);

    static void ResetForTests() {
        lastShowAdTime = 0;
        IsAdShowing = false;
    }

    /// A skip-it item pays a rewarded request: the skip-it feature and more than 0 items. Ad buttons show it too.
    static bool CanUseSkipit();

private:
    static bool IsNoAds();
    static void ShowInterstitialAdAsync(const std::shared_ptr<AdProcessData>& handle, AdContext context);
    static void ShowRewardedAdAsync(const std::shared_ptr<AdProcessData>& handle, AdContext context);
    /// The closed and failed notices of a request, which also end `IsAdShowing`. Without a callback: the request
    /// ends as nothing one frame later, and false.
    static bool AttachEnds(const std::shared_ptr<AdCallback>& callback, const std::shared_ptr<AdProcessData>& handle,
                           const AdsHelper* facade);
    static void ShowRewardedAdFailedPopup(const std::shared_ptr<AdProcessData>& handle);
    static Engine::Task<> DelayCallBack(std::shared_ptr<AdProcessData> handle);
    static Engine::Task<> AutoRewardAd(std::shared_ptr<AdProcessData> handle);
    static Engine::Task<> SpendSkipit(std::shared_ptr<AdProcessData> handle);
};

}  // namespace Cadenzo

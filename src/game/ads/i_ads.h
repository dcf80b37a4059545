/*
 * Defines the contract between the ad services and a network adapter. Requests and shows return
 * nothing; their outcome arrives later through the public events, which listeners subscribe to
 * directly.
 */
#pragma once

#include "engine/core/event.h"
#include "game/ads/ad_type.h"
#include "game/ads/ads_platform_config.h"

#include <string>

namespace Cadenzo {

/// An ad adapter: loads and shows interstitials and rewarded videos of one network and reports each step.
class IAds {
public:
    virtual ~IAds() = default;
    virtual bool IsInitialized() const = 0;
    // MAXAdSystem leaves this overload empty and is configured through its own Init instead.
    virtual void Init(const AdsPlatformConfig::AdsConfig& adsConfig) = 0;
    virtual bool IsAdReady(AdType type) const = 0;
    virtual void RequestFullAds() = 0;
    // Default arguments follow the static type of the pointer, so an override should repeat the
    // same default.
    virtual void ShowFullAds(const std::string& placementName = {}) = 0;
    virtual void RequestVideoAds() = 0;
    virtual void ShowVideoAds(const std::string& placementName = {}) = 0;

    Engine::Event<> InterstitialLoadedCallback;
    Engine::Event<> InterstitialLoadFailedCallback;
    Engine::Event<> InterstitialOpenedCallback;
    Engine::Event<> InterstitialClosedCallback;
    // MAXAdSystem raises this when the ad is hidden, just before the closed event, not when it
    // opens.
    Engine::Event<> InterstitialShowSucceededCallback;
    Engine::Event<> InterstitialShowFailedCallback;
    Engine::Event<> InterstitialClickedCallback;
    Engine::Event<> RewardedVideoLoadedCallback;
    Engine::Event<> RewardedVideoLoadFailedCallback;
    Engine::Event<> RewardedVideoShowFailedCallback;
    Engine::Event<> RewardedVideoOpenedCallback;
    Engine::Event<> RewardedVideoClosedCallback;
    // Separate from the closed event: closing a video does not by itself mean that the reward was
    // earned.
    Engine::Event<> RewardedReceivedRewardCallback;
    Engine::Event<> RewardedVideoClickCallback;
};

}  // namespace Cadenzo

#pragma once

#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "game/ads/i_ads.h"
#include "sdk/ads/mediation.h"

#include <memory>
#include <optional>

namespace Cadenzo {

/// The mediation service's key and unit ids as the adapter keeps them.
struct AdUnitIDConfig {
    std::string AppKey;
    std::string BannerAdUnitID;
    std::string RewardAdUnitID;
    std::string InterstitialAdUnitID;
};

/// The adapter of interstitials and rewarded videos over the mediation service. Before `Init` it reports nothing
/// ready and ignores requests and shows.
class MAXAdSystem final : public Engine::Component, public IAds {
public:
    void SetMediation(std::shared_ptr<Sdk::IMediation> mediation) { _mediation = std::move(mediation); }
    const std::shared_ptr<Sdk::IMediation>& Mediation() const { return _mediation; }

    /// Keeps the configuration, starts the mediation service and wires its notifications.
    void Init(AdUnitIDConfig config);
    void Init(const AdsPlatformConfig::AdsConfig&) override {}
    bool IsInitialized() const override { return _isInitialized; }
    bool IsAdReady(AdType type) const override;
    void RequestFullAds() override;
    void ShowFullAds(const std::string& placementName = {}) override;
    void RequestVideoAds() override;
    void ShowVideoAds(const std::string& placementName = {}) override;

    Engine::Event<> InterstitialRequestCallback;
    Engine::Event<> RewardedVideoRequestCallback;
    Engine::Event<std::string, Sdk::AdImpression, AdType> ImpressionSuccessCallback;

private:
    void OnSdkInitializedEvent();
    Engine::Task<> FirstLoads();
    void OnLoaded(Sdk::AdFormat format, const std::string& unitId);
    void OnLoadFailed(Sdk::AdFormat format, const std::string& error);
    void OnDisplayed(Sdk::AdFormat format);
    void OnClicked(Sdk::AdFormat format);
    void OnHidden(Sdk::AdFormat format);
    void OnDisplayFailed(Sdk::AdFormat format, const std::string& error);
    void OnReward(Sdk::AdFormat format);
    void OnRevenuePaid(Sdk::AdFormat format, const Sdk::AdImpression& impression);

    std::shared_ptr<Sdk::IMediation> _mediation;
    std::optional<AdUnitIDConfig> _adUnitConfig;
    bool _isInitialized = false;
};

}  // namespace Cadenzo

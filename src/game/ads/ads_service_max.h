#pragma once

#include "engine/core/life.h"
#include "game/ads/ads_service_base.h"
#include "game/ads/max_ad_system.h"

namespace Cadenzo {

/// The game's ad service: drives the mediation adapter set on it, or the one on its own object.
class AdsServiceMax final : public AdsServiceBase {
public:
    Engine::Handle<MAXAdSystem> maxAdSystem;

    std::string adsName() const override { return "appLovin"; }
    IAds* GetIAdsSystem() override;
    void Init(const AdsPlatformConfig::AdsConfig& adsConfig) override;
};

}  // namespace Cadenzo

#pragma once

#include "game/flow/run_services.h"

namespace Cadenzo {

/// The ad rules as the end of a song sees them: the interstitial gate and the interstitial behind its ad break.
/// The tune-box offer is not part of the ad layer; until it is plugged in, none is due.
class ResultRoadAds final : public IResultRoadAds {
public:
    bool CanShowISAd() override;
    Engine::Task<> ShowInterstitialAdWithBreakAd(AdContext context) override;
    bool TryShowTuneBox(std::function<void()>) override { return false; }
};

}  // namespace Cadenzo

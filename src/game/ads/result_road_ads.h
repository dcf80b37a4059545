#pragma once

#include "game/flow/run_services.h"

namespace Cadenzo {

/// The ad rules as the end of a song sees them: the interstitial gate, the interstitial behind its ad break, and
/// the tune box that counts those interstitials towards a free song.
class ResultRoadAds final : public IResultRoadAds {
public:
    bool CanShowISAd() override;
    Engine::Task<> ShowInterstitialAdWithBreakAd(AdContext context) override;
    /// Counts this interstitial and pushes "UITuneBoxAd" with the day's count modulo 3 when the remote switch is on,
    /// fewer rewards than the daily maximum were claimed today and some song is still locked in single mode. The
    /// popup runs `onClosed` when it closes; false (nothing counted, nothing shown) otherwise.
    bool TryShowTuneBox(std::function<void()> onClosed) override;
};

}  // namespace Cadenzo

#pragma once

#include "game/config/firebase_config_data.h"
#include "game/flow/run_services.h"

#include <functional>
#include <optional>

namespace Cadenzo {

class UserDataProfile;

/// The ad rules as the end of a song sees them: the interstitial gate, the interstitial behind its ad break, and
/// the tune box that may follow it.
class ResultRoadAds final : public IResultRoadAds {
public:
    bool CanShowISAd() override;
    Engine::Task<> ShowInterstitialAdWithBreakAd(AdContext context) override;
    /// Opens the tune box after an interstitial when one is due; the box calls `onClosed` when it closes.
    bool TryShowTuneBox(std::function<void()> onClosed) override;

    /// Whether this interstitial counts towards the tune box: the offer is on, today's rewards are not used up and
    /// some song is still locked. Then counts it (the profile saves) and answers the progress the box shows,
    /// today's count modulo 3, where 0 is the full box.
    static std::optional<int> CountTuneBoxOffer(const TuneBoxAdConfig& config, UserDataProfile& profile,
                                                bool allSongsUnlocked);
};

}  // namespace Cadenzo

#pragma once

#include "sdk/ads/mediation.h"

#include <functional>
#include <string>
#include <vector>

namespace Sdk {

/// One house ad on screen, as the local mediation service asks for it.
struct HouseAdShow {
    AdFormat format = AdFormat::Interstitial;
    /// Real seconds before the ad may be closed (0: at once).
    double closableAfter = 0;
    /// Rewarded: real seconds of watching that earn the reward; an earlier close earns nothing.
    double rewardAfter = 0;
    std::function<void()> onReward;
    std::function<void()> onClicked;
    /// Called once, when the player closes the ad.
    std::function<void()> onClosed;
};

/// Draws house ads. The local mediation service declares it; the application plugs in the screen that draws it.
class IHouseAdPresenter {
public:
    virtual ~IHouseAdPresenter() = default;
    /// Covers the whole game until the player closes the ad.
    virtual void Present(HouseAdShow show) = 0;
    /// The service's debugger screen: one line a fact, over the whole game until the player closes it.
    virtual void PresentDebugger(std::vector<std::string> lines) = 0;
};

}  // namespace Sdk

#pragma once

#include "game/ads/ad_context.h"

#include <functional>

namespace Cadenzo {

/// The outcome of a rewarded-video request: the reward is earned (also when a skip-it item paid instead of a
/// video), and whether a skip-it item paid.
struct RewardedVideoResult {
    bool isSuccess = false;
    bool isUseSkipit = false;
};

/// The seam to the ad rules: one request for a rewarded video, answered at least one frame later. The ad layer
/// plugs its request in; without it every request fails, a frame later, with a warning.
class RewardedVideo final {
public:
    using Handler = std::function<void(RewardedVideoResult)>;
    using Show = std::function<void(AdContext context, Handler onResult)>;

    static void SetShow(Show show) { ShowSlot() = std::move(show); }
    static void ShowRewardedAd(AdContext context, Handler onResult);

private:
    static Show& ShowSlot();
};

}  // namespace Cadenzo

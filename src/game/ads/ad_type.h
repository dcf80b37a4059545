#pragma once

namespace Cadenzo {

/// The ad formats as the ad layer and analytics name them.
enum class AdType { Interstitial, Reward, OpenAd, Banner };

}  // namespace Cadenzo

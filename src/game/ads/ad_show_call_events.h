#pragma once

#include "engine/core/event.h"
#include "game/ads/ad_context.h"

namespace Cadenzo {

/// The ad service's notices that a show was asked for, raised before it tests whether an ad is ready.
class IAdShowCallEvents {
public:
    virtual ~IAdShowCallEvents() = default;
    virtual Engine::Event<const AdContext&>& OnInterstitialCallShowEvt() = 0;
    virtual Engine::Event<const AdContext&>& OnRewardedVideoCallShowEvt() = 0;
};

}  // namespace Cadenzo

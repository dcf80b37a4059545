#pragma once

#include "engine/scene/component.h"
#include "game/ads/ad_context.h"
#include "game/ads/ad_type.h"

#include <string>
#include <string_view>

namespace Cadenzo {

class AdsHelper;
class AdsServiceBase;

/// Turns every interstitial and rewarded event of the active ad service into the ad analytics of both schemas,
/// labelled by the context each event carries. It subscribes when it starts and never lets go.
class AdEventListener final : public Engine::Component {
public:
    /// The ad position label: "inter_" / "rv_" + position, "open_$" + the app-open placement, else empty.
    static std::string ToAdPosition(AdType adType, std::string_view position);

    Engine::Handle<AdsHelper> _adsHelper;
    bool isGetRewarded = false;

protected:
    void Start() override;

private:
    AdsServiceBase* Service() const;
    std::string Mediation() const;
    std::string UnitInterstitial() const;
    std::string UnitRewarded() const;

    void OnInterstitialRequestCallback(const AdContext& ctx);
    void OnInterstitialCallShowEvt(const AdContext& ctx);
    void OnInterstitialRequestSucceededCallback(const AdContext& ctx);
    void OnInterstitialRequestFailedCallback(const AdContext& ctx);
    void OnInterstitialReadyCallback(const AdContext&) {}
    void OnInterstitialNotReadyCallback(const AdContext&) {}
    void OnInterstitialOpenedCallback(const AdContext& ctx);
    void OnInterstitialShowSucceededCallback(const AdContext& ctx);
    void OnInterstitialShowFailedCallback(const AdContext& ctx);
    void OnInterstitialClickedCallback(const AdContext& ctx);
    void OnInterstitialClosedCallback(const AdContext& ctx);
    void OnRewardedVideoRequestCallback(const AdContext& ctx);
    void OnRewardedVideoCallShowEvt(const AdContext& ctx);
    void OnRewardedVideoReadyCallback(const AdContext& ctx);
    void OnRewardedVideoNotReadyCallback(const AdContext& ctx);
    void OnRewardedVideoLoadedCallback(const AdContext& ctx);
    void OnRewardedVideoLoadFailedCallback(const AdContext& ctx);
    void OnRewardedVideoClickCallback(const AdContext& ctx);
    void OnRewardedCallback(const AdContext& ctx);
    void OnRewardedVideoOpenedCallback(const AdContext& ctx);
    void OnRewardedVideoClosedCallback(const AdContext& ctx);
    void OnRewardedVideoShowFailedCallback(const AdContext& ctx);
};

}  // namespace Cadenzo

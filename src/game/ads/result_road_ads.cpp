#include "game/ads/result_road_ads.h"

#include "game/ads/ad_helper.h"

namespace Cadenzo {

bool ResultRoadAds::CanShowISAd() { return AdHelper::CanShowISAd(); }

Engine::Task<> ResultRoadAds::ShowInterstitialAdWithBreakAd(AdContext context) {
    co_await AdHelper::ShowInterstitialAdWithBreakAd(std::move(context));
}

}  // namespace Cadenzo

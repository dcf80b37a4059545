#pragma once

#include <string>

namespace Cadenzo {

/// The mediation key and ad unit ids of the two mobile platforms; only the Android record is used. The values come
/// from the settings and never reach a log.
struct AdsPlatformConfig {
    struct AdsConfig {
        std::string appKey;
        std::string interstitalAdUnitId;
        std::string rewardAdUnitId;
        std::string bannerAdUnitId;
    };
    AdsConfig iosAdsConfig;
    AdsConfig androidAdsConfig;

    const AdsConfig& GetAdsConfig() const { return androidAdsConfig; }
};

}  // namespace Cadenzo

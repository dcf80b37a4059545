#pragma once

#include "sdk/analytics/parameters.h"

#include <cstdint>
#include <string_view>

namespace Cadenzo {

/// The player-progress events; each is sent every time, to the event and the product service.
class AnalyticEventUser final {
public:
    /// `featureUnlock` is the name of the level row's feature flags ("Empty" for a level without a row).
    static void LogUpgradeLevel(std::int32_t userLevel, std::int32_t beforeLevel, std::int32_t skipitReward,
                                std::int32_t coinReward, std::string_view featureUnlock, std::int32_t songPlay,
                                std::int32_t songUniquePlay, std::int32_t starsRequired);
    static void LogLevelClick(std::int32_t userLevel, std::int32_t songPlay, std::int32_t songUniquePlay,
                              std::int32_t starsRequired);
    static void LogDuetModeClick(std::int32_t userLevel, std::int32_t songPlay, std::int32_t songUniquePlay,
                                 std::int32_t starsRequired);

private:
    static void Progress(std::string_view name, std::int32_t userLevel, std::int32_t songPlay,
                         std::int32_t songUniquePlay, std::int32_t starsRequired);

    static inline Sdk::Parameters _parameters;
};

}  // namespace Cadenzo

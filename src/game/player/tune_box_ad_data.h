#pragma once

#include "engine/core/fields.h"

#include <cstdint>

namespace Cadenzo {

/// The tune-box ads of the current day.
struct TuneBoxAdData final {
    /// Offers counted today.
    int totalAdByDay = 0;
    /// Epoch seconds of the moment the current tune-box day began.
    std::int64_t epochTime = 0;
    /// Rewards claimed today.
    int rewardClaimedInDay = 0;

    static constexpr auto Fields() {
        return Engine::Fields(Engine::Field("totalAdByDay", &TuneBoxAdData::totalAdByDay),
                              Engine::Field("epochTime", &TuneBoxAdData::epochTime),
                              Engine::Field("rewardClaimedInDay", &TuneBoxAdData::rewardClaimedInDay));
    }
};

}  // namespace Cadenzo

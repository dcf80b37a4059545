#pragma once

#include "engine/core/fields.h"

#include <cstdint>

namespace Cadenzo {

/// The daily coin reward.
struct DailyRewardData final {
    /// Epoch seconds of the moment the current reward day began.
    std::int64_t lastClaimEpoch = 0;
    /// Claims made since then.
    int dailyRewardIndex = 0;

    static constexpr auto Fields() {
        return Engine::Fields(Engine::Field("lastClaimEpoch", &DailyRewardData::lastClaimEpoch),
                              Engine::Field("dailyRewardIndex", &DailyRewardData::dailyRewardIndex));
    }
};

}  // namespace Cadenzo

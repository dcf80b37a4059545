#pragma once

#include "engine/core/fields.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Cadenzo {

/// Today's free song (Single mode only).
struct DailyFreeSongData final {
    /// Null until a song is chosen.
    std::optional<std::string> songId;
    /// Epoch seconds of the moment it was set.
    std::int64_t lastClaimEpoch = 0;

    static constexpr auto Fields() {
        return Engine::Fields(Engine::Field("songId", &DailyFreeSongData::songId),
                              Engine::Field("lastClaimEpoch", &DailyFreeSongData::lastClaimEpoch));
    }
};

}  // namespace Cadenzo

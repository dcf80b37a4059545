#pragma once

#include "engine/core/fields.h"

namespace Cadenzo {

/// The rate-us prompt.
struct RatingData final {
    /// The prompt has been shown once.
    bool isFirstTimeRating = false;
    /// The player has rated or given feedback.
    bool isRated = false;
    /// Runs counted since the prompt was last queued.
    int ratingCheckCount = 0;

    static constexpr auto Fields() {
        return Engine::Fields(Engine::Field("isFirstTimeRating", &RatingData::isFirstTimeRating),
                              Engine::Field("isRated", &RatingData::isRated),
                              Engine::Field("ratingCheckCount", &RatingData::ratingCheckCount));
    }
};

}  // namespace Cadenzo

#pragma once

#include "engine/core/fields.h"

namespace Cadenzo {

/// Tutorial cards already shown; set by the in-game start step, which then saves the profile.
struct TutorialJourney final {
    bool IsSwipeHintShowed = false;
    bool IsZigZagHintShowed = false;

    static constexpr auto Fields() {
        return Engine::Fields(Engine::Field("IsSwipeHintShowed", &TutorialJourney::IsSwipeHintShowed),
                              Engine::Field("IsZigZagHintShowed", &TutorialJourney::IsZigZagHintShowed));
    }
};

}  // namespace Cadenzo

#pragma once

#include "engine/graphics/color.h"

namespace Cadenzo {

/// The HUD's colours from the scoring tables: one per multiplier (clamped into the list) and the lost-streak one.
/// White without tables.
struct HudColors {
    static Engine::Color Multiplier(int multiplier);
    static Engine::Color StreakLost();
};

}  // namespace Cadenzo

/*
 * Reads the HUD's colours from the scoring configuration at each call, so nothing is cached here.
 */
#include "game/board/hud/hud_colors.h"

#include "game/gameplay/score_mode_config.h"

namespace Cadenzo {

Engine::Color HudColors::Multiplier(int multiplier) {
    const ScoreModeConfig* config = ScoreModeConfig::Instance();
    // An empty list is caught here, before the lookup picks an entry from it.
    if (!config || config->multiplierColors.empty()) return Engine::Color::White();
    return Engine::Color::Hex(config->GetMultiplierColor(multiplier));
}

Engine::Color HudColors::StreakLost() {
    const ScoreModeConfig* config = ScoreModeConfig::Instance();
    return config ? Engine::Color::Hex(config->streakLostColor) : Engine::Color::White();
}

}  // namespace Cadenzo

/*
 * Sends light or medium impacts to the device's haptics, reading the player's setting afresh on
 * each call, so a changed setting counts from the next impact on.
 */
#include "game/board/game_haptic.h"

#include "engine/platform/haptics.h"
#include "game/player/player_settings.h"

namespace Cadenzo {

bool GameHaptic::IsVibrationEnabled() {
    const IPlayerSettings* settings = IPlayerSettings::Current();
    return settings && settings->IsVibrationEnabled();
}

void GameHaptic::PlayTileNormalHaptic() {
    if (IsVibrationEnabled()) Engine::Haptics::Impact(Engine::HapticImpact::Light);
}

void GameHaptic::PlayTileStrongHaptic() {
    if (IsVibrationEnabled()) Engine::Haptics::Impact(Engine::HapticImpact::Medium);
}

}  // namespace Cadenzo

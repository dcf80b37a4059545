/*
 * Maps play events to their clips and hands each to GameSound, loading a clip on its first use.
 */
#include "game/sound/sound_fx_in_game_config.h"

#include "game/sound/game_sound.h"

namespace Cadenzo {

void SoundFXInGameConfig::PlayStreak(int streak) {
    // Only 1 to 3 are matched, so 4 and 12, but also 0 or a negative streak, end on `_streak4`.
    const SoundClipRef* clip = streak == 1 ? &_streak1 : streak == 2 ? &_streak2 : streak == 3 ? &_streak3 : &_streak4;
    GameSound::PlaySFX(clip->Load());
}
void SoundFXInGameConfig::PlayStreakLoss() { GameSound::PlaySFX(_streakLoss.Load()); }
void SoundFXInGameConfig::PlayStageClear() { GameSound::PlaySFX(_stageClear.Load()); }
void SoundFXInGameConfig::PlaySwipeSmooth() { GameSound::PlaySFX(_swipeSmooth.Load()); }
void SoundFXInGameConfig::PlayAllClear() { GameSound::PlaySFX(_allClear.Load()); }
void SoundFXInGameConfig::PlayPerfectClear() { GameSound::PlaySFX(_perfectClear.Load()); }

}  // namespace Cadenzo

#pragma once

#include "game/sound/sound_clip_ref.h"

namespace Cadenzo {

/// The play sounds, each once on the effect channel at volume 1.
class SoundFXInGameConfig final {
public:
    SoundClipRef _streak1{"Sounds/streak_1"};
    SoundClipRef _streak2{"Sounds/streak_2"};
    SoundClipRef _streak3{"Sounds/streak_3"};
    SoundClipRef _streak4{"Sounds/streak_4"};
    SoundClipRef _streakLoss{"Sounds/streak_loss"};
    SoundClipRef _stageClear{"Sounds/stage_clear"};
    SoundClipRef _swipeSmooth{"Sounds/swipe_smooth"};
    SoundClipRef _allClear{"Sounds/all_clear"};
    SoundClipRef _perfectClear{"Sounds/perfect_clear"};

    /// 1, 2 and 3 have their own sounds; any other value plays the fourth.
    void PlayStreak(int streak);
    void PlayStreakLoss();
    void PlayStageClear();
    void PlaySwipeSmooth();
    void PlayAllClear();
    void PlayPerfectClear();
};

}  // namespace Cadenzo

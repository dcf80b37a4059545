#pragma once

#include "engine/core/cancellation.h"
#include "engine/core/life.h"
#include "engine/core/task.h"
#include "game/sound/sound_clip_ref.h"

#include <optional>

namespace GameKit::Audio {
class AudioPlayer;
}

namespace Cadenzo {

/// The interface sounds. Each plays its clip once on the effect channel at volume 1; the loading screen has a
/// loop of its own on a reserved player.
class SoundFXGeneral final : public Engine::Lifetime {
public:
    SoundClipRef _popupOpen{"Sounds/popup_open"};
    SoundClipRef _popupClose{"Sounds/popup_close"};
    SoundClipRef _otherClickButton{"Sounds/click"};
    SoundClipRef _loadingScreen{"Sounds/loading_loop"};
    SoundClipRef _homeTabsClick{"Sounds/tab_click"};
    SoundClipRef _homePlayButton{"Sounds/play_button"};
    SoundClipRef _starI{"Sounds/star_1"};
    SoundClipRef _starII{"Sounds/star_2"};
    SoundClipRef _starIII{"Sounds/star_3"};
    SoundClipRef _resultScoreCount{"Sounds/score_count"};
    SoundClipRef _resultBestScore{"Sounds/best_score"};
    SoundClipRef _goldVoice{"Sounds/medal_gold"};
    SoundClipRef _platinumVoice{"Sounds/medal_platinum"};
    SoundClipRef _diamondVoice{"Sounds/medal_diamond"};
    SoundClipRef _diamondPerfectVoice{"Sounds/medal_diamond_perfect"};
    SoundClipRef _levelUp{"Sounds/level_up"};
    SoundClipRef _revive{"Sounds/revive_tick"};
    SoundClipRef _tuneBoxFall{"Sounds/tunebox_fall"};
    SoundClipRef _tuneBoxFly{"Sounds/tunebox_fly"};
    SoundClipRef _tuneBoxOpen{"Sounds/tunebox_open"};
    SoundClipRef _tuneBoxTick{"Sounds/tunebox_tick"};

    void PlayPopupOpen() { Play(_popupOpen); }
    void PlayPopupClose() { Play(_popupClose); }
    void PlayOtherClickButton() { Play(_otherClickButton); }
    void PlayHomeTabsClick() { Play(_homeTabsClick); }
    void PlayHomePlayButton() { Play(_homePlayButton); }
    void PlayStarI() { Play(_starI); }
    void PlayStarII() { Play(_starII); }
    void PlayStarIII() { Play(_starIII); }
    void PlayResultScoreCount() { Play(_resultScoreCount); }
    void PlayResultBestScore() { Play(_resultBestScore); }
    void PlayGoldVoice() { Play(_goldVoice); }
    void PlayPlatinumVoice() { Play(_platinumVoice); }
    void PlayDiamondVoice() { Play(_diamondVoice); }
    void PlayDiamondPerfectVoice() { Play(_diamondPerfectVoice); }
    void PlayLevelUp() { Play(_levelUp); }
    void PlayRevive() { Play(_revive); }
    void PlayTuneBoxFall() { Play(_tuneBoxFall); }
    void PlayTuneBoxFly() { Play(_tuneBoxFly); }
    void PlayTuneBoxOpen() { Play(_tuneBoxOpen); }
    void PlayTuneBoxTick() { Play(_tuneBoxTick); }

    /// Starts the loading loop: from volume 0, fading to 1 over 0.7 s. Does not cancel a stop that is waiting.
    void PlayLoadingScreen();
    /// Fades the loop out over 0.5 s, then stops it and removes its clip; a newer stop takes over the wait.
    Engine::Task<> StopLoadingScreen();

    /// The loading loop's player, once made.
    GameKit::Audio::AudioPlayer* LoadingScreenPlayer() const;

private:
    static void Play(const SoundClipRef& clip);

    Engine::Handle<GameKit::Audio::AudioPlayer> _loadingScreenPlayer;
    std::optional<Engine::CancellationSource> _ctsLoadingStop;
};

}  // namespace Cadenzo

/*
 * Plays one-shot interface sounds through GameSound, and runs the loading loop on a player that is
 * registered on the effect channel when first needed and then kept by handle. Starting and
 * stopping share that player.
 */
#include "game/sound/sound_fx_general.h"

#include "game/sound/game_sound.h"
#include "kit/audio/audio_channel.h"
#include "kit/audio/audio_player.h"

namespace Cadenzo {

using GameKit::Audio::AudioPlayer;

void SoundFXGeneral::Play(const SoundClipRef& clip) { GameSound::PlaySFX(clip.Load(), 1); }

AudioPlayer* SoundFXGeneral::LoadingScreenPlayer() const { return _loadingScreenPlayer.Get(); }

void SoundFXGeneral::PlayLoadingScreen() {
    // Registers a player only while the handle is empty; without a channel or a player the call
    // ends silently.
    if (!_loadingScreenPlayer) {
        auto* sfx = GameSound::GetChannel(GameSound::CHANNEL_SFX);
        int playbackId = 0;
        if (AudioPlayer* player = sfx ? sfx->RegisterAudioPlayer(playbackId) : nullptr)
            _loadingScreenPlayer = Engine::Handle<AudioPlayer>(player);
    }
    AudioPlayer* player = _loadingScreenPlayer.Get();
    if (!player) return;
    player->SetClip(_loadingScreen.Load()).SetLoop(true).Play().SetVolume(0).FadeVolume(1, 0.7f);
}

Engine::Task<> SoundFXGeneral::StopLoadingScreen() {
    // Cancelling the earlier token first leaves the newest call to finish the stop.
    if (_ctsLoadingStop) _ctsLoadingStop->Cancel();
    _ctsLoadingStop.emplace();
    const Engine::CancellationToken token = _ctsLoadingStop->Token();
    if (!_loadingScreenPlayer) co_return;
    _loadingScreenPlayer->FadeVolume(0, 0.5f);
    co_await Engine::Delay(0.5, token);
    // Looked up again, because the player may have gone during the wait.
    if (AudioPlayer* player = _loadingScreenPlayer.Get()) {
        player->Stop();
        player->SetClip(nullptr);
    }
}

}  // namespace Cadenzo

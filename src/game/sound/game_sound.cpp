/*
 * Runs the song previews and one-shot effects on the audio master's channels. A preview request
 * first claims its id, then loads the clip, fades the old sound out and starts the new one. The
 * current id is the shared token: after each wait, PlayBGM compares it with its own id and gives
 * up when they differ. The last id remembers what to return to. The player itself is made at the
 * end of the first frame, and until then preview requests only update the ids.
 */
#include "game/sound/game_sound.h"

#include "engine/core/log.h"
#include "game/player/player_settings.h"
#include "kit/audio/audio_channel.h"
#include "kit/audio/audio_player.h"

namespace Cadenzo {

using GameKit::Audio::AudioChannel;
using GameKit::Audio::AudioPlayer;

SoundFXGeneral* GameSound::GeneralSFX() {
    GameSound* sound = Instance();
    return sound ? sound->_soundFXGeneral.get() : nullptr;
}

SoundFXInGameConfig* GameSound::InGameSFX() {
    GameSound* sound = Instance();
    return sound ? sound->_soundFXInGameConfig.get() : nullptr;
}

void GameSound::Awake() { AudioMaster::Awake(); }

void GameSound::Start() { StartAtEndOfFrame().Forget(); }

Engine::Task<> GameSound::StartAtEndOfFrame() {
    co_await Engine::EndOfFrame();
    CreateReviewSongAudioPlayer();
    CheckIntergrateSettingCallBack().Forget();
}

void GameSound::OnDestroy() {
    // The record subscribed to may have gone (and another come) since; only a live one is unsubscribed.
    if (_musicSettings && IPlayerSettings::Current() == _musicSettings)
        _musicSettings->OnMusicSettingChanged().Remove(_musicConnection);
    _musicSettings = nullptr;
}

void GameSound::CreateReviewSongAudioPlayer() {
    // The player is static, so another master finds the existing one and does not register a
    // second.
    if (_audioPlayerBGM) return;
    AudioChannel* music = GetChannel(CHANNEL_MUSIC);
    if (!music) return;
    // The call needs somewhere to write the id; the player is reached through the handle instead.
    int playbackId = 0;
    AudioPlayer* player = music->RegisterAudioPlayer(playbackId);
    if (!player) return;
    player->SetLoop(true).SetVolume(BGM_VOLUME_AT_HOME);
    _audioPlayerBGM = Engine::Handle<AudioPlayer>(player);
}

Engine::Task<> GameSound::CheckIntergrateSettingCallBack() {
    // The settings may appear later than this object, so the link waits for them.
    co_await Engine::Until([] { return IPlayerSettings::Current() != nullptr; });
    IPlayerSettings& settings = *IPlayerSettings::Current();
    // The current switch is applied by hand first, since the subscription reports only later
    // changes.
    SetMasterMute(!settings.IsMusicEnabled());
    _musicSettings = &settings;
    _musicConnection = settings.OnMusicSettingChanged().Add([this](bool on) { OnMusicSettingChanged(on); }, this);
}

void GameSound::OnMusicSettingChanged(bool isActiveMusic) { SetMasterMute(!isActiveMusic); }

AudioPlayer* GameSound::PlaySFX(std::shared_ptr<const Engine::AudioClip> audioClip, float volume) {
    // Checked before the clip, so a call without a master throws even when there is nothing to
    // play.
    ThrowExceptionIfNotInitialized();
    if (!audioClip) return nullptr;
    AudioChannel* sfx = GetChannel(CHANNEL_SFX);
    AudioPlayer* player = sfx ? sfx->Play(std::move(audioClip)) : nullptr;
    if (player) player->SetVolume(volume);
    return player;
}

float GameSound::TargetVolume(BGM_PLACEMENT placement) {
    // Trial shares the result volume, 0.4; only Home gets 0.6.
    return placement == BGM_PLACEMENT::Home ? BGM_VOLUME_AT_HOME : BGM_VOLUME_AT_RESULT;
}

bool GameSound::IsPlayingBGM(const std::string& audioClipId) {
    return !_currentBGMId.empty() && _currentBGMId == audioClipId;
}

void GameSound::PresetBGMAudio(const std::string& audioClipId) {
    if (audioClipId.empty()) return;
    // With "a" current, a request for "b" leaves last "a" and current "b". The guard keeps the
    // last id when a stop has already cleared the current one.
    if (!_currentBGMId.empty()) _lastBGMId = _currentBGMId;
    _currentBGMId = audioClipId;
    OnBGMPresetIDChanged(_currentBGMId);
}

Engine::Task<> GameSound::PlayPreviewBGMBySongConfig(PreviewSong songConfig, BGM_PLACEMENT placement) {
    const float target = TargetVolume(placement);
    // Also true while that song's clip is still loading, so a repeated request does not start a
    // second download.
    if (IsPlayingBGM(songConfig.id)) {
        if (AudioPlayer* player = _audioPlayerBGM.Get()) co_await player->FadeVolumeAsync(target, 0.5f);
        co_return;
    }
    // Claimed before the download, so that requests arriving meanwhile are compared with this
    // song.
    PresetBGMAudio(songConfig.id);
    std::shared_ptr<const Engine::AudioClip> clip;
    if (songConfig.loadPreview) {
        try {
            clip = co_await songConfig.loadPreview();
        } catch (const Engine::OperationCanceled&) {
            // Cancellation has to reach the awaiting caller, so it is caught ahead of the general
            // handler, which would only log it.
            throw;
        } catch (const std::exception& e) {
            // A failed download is a preview without sound: the song stays the current one.
            Engine::Log::Warning("Preview of {} did not load: {}", songConfig.id, e.what());
        }
    }
    // Not awaited: this task finishes once the clip is fetched, before the fades are over.
    PlayBGM(std::move(clip), songConfig.id, target).Forget();
}

Engine::Task<> GameSound::PlayBGM(std::shared_ptr<const Engine::AudioClip> audioClip, std::string audioClipId,
                                  float volume) {
    // The load may have taken long: if "b" was requested while "a" was loading, "a" stops here and
    // "b" plays on undisturbed.
    if (_currentBGMId.empty() || _currentBGMId != audioClipId) co_return;
    if (AudioPlayer* player = _audioPlayerBGM.Get(); player && player->IsPlaying())
        co_await player->FadeVolumeAsync(0, 0.5f);
    // A stop or a newer request may have come during the fade-out; the stopped preview must stay stopped.
    if (_currentBGMId != audioClipId) co_return;
    // Fetched again because the player may have been destroyed during the fade.
    AudioPlayer* player = _audioPlayerBGM.Get();
    if (!player) co_return;
    player->Stop();
    // Listeners run before the new clip is set on the player, and also when the clip is null after
    // a failed load.
    OnBGMChanged(audioClipId);
    // Starts silent and rises to the target over 1.5 s, after the 0.5 s fade-out rather than
    // overlapping it.
    player->SetClip(std::move(audioClip)).SetVolume(0).FadeVolume(volume, 1.5f).Play();
}

Engine::Task<> GameSound::PlayPreviewBGMById(std::string songId, BGM_PLACEMENT placement, bool isFallback) {
    if (IsPlayingBGM(songId)) {
        if (AudioPlayer* player = _audioPlayerBGM.Get())
            co_await player->FadeVolumeAsync(TargetVolume(placement), 0.5f);
        co_return;
    }
    GameSound* sound = Instance();
    const IPreviewCatalogue* catalogue = sound ? sound->_songDataConfigAsset.get() : nullptr;
    if (!catalogue) co_return;
    std::optional<PreviewSong> song = catalogue->FindSong(songId);
    // The fallback song is claimed under its own id. Asking for the same unknown id again
    // therefore comes back here, finds that song already current and only adjusts the volume.
    if (!song && isFallback) song = catalogue->FirstSong();
    if (!song) co_return;
    co_await PlayPreviewBGMBySongConfig(std::move(*song), placement);
}

void GameSound::PlayLastBGM() {
    // The id is passed by value, so the task keeps its copy while the claim rewrites _lastBGMId.
    // With "b" current and "a" last, the two swap, so repeated calls alternate.
    if (!_lastBGMId.empty()) PlayPreviewBGMById(_lastBGMId, BGM_PLACEMENT::Home, true).Forget();
}

void GameSound::StopBGM() {
    AudioPlayer* player = _audioPlayerBGM.Get();
    if (!player) return;
    player->Stop();
    // A second stop in a row finds the current id empty and so keeps the remembered one.
    if (!_currentBGMId.empty()) _lastBGMId = _currentBGMId;
    _currentBGMId.clear();
    OnBGMPresetIDChanged(_currentBGMId);
}

void GameSound::MuteBGM(bool isMute) {
    // Affects the preview player alone; the player's music switch works through the master mute.
    if (AudioPlayer* player = _audioPlayerBGM.Get()) player->SetMute(isMute);
}

void GameSound::ResetForTests() {
    _audioPlayerBGM.Reset();
    _currentBGMId.clear();
    _lastBGMId.clear();
    OnBGMChanged.Clear();
    OnBGMPresetIDChanged.Clear();
}

}  // namespace Cadenzo

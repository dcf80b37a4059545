/*
 * Wraps one engine audio source and combines its own volume and mute with those of its channel
 * before applying them. Operations that need the source go through Source or ThrowIfUnusable,
 * while IsPlaying and IsLoop return false when the source is missing. Own values are stored first,
 * and UpdateVolume or UpdateMute then works out what the source gets. The channel calls Reset when
 * it hands a player out, followed by Use for a reservation, and Unuse when that reservation ends.
 */
#include "kit/audio/audio_player.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "kit/audio/audio_channel.h"
#include "kit/audio/object_disposed_error.h"

#include <algorithm>

namespace GameKit::Audio {

namespace {
// Counting starts at 1, which leaves 0 free to mean "not reserved" in a playback id.
int NextSourceId() {
    static int next = 0;
    return ++next;
}
}  // namespace

AudioPlayer::AudioPlayer(AudioChannel& channel, Engine::AudioSource& source)
    : _audioSource(source), _sourceId(NextSourceId()), _audioChannel(&channel) {}

// A fade still waiting is freed where it waits when the player dies (the player is its Lifetime).
AudioPlayer::~AudioPlayer() = default;

bool AudioPlayer::IsUsable() const {
    const Engine::AudioSource* source = _audioSource.Get();
    // A source counts as gone as soon as the destruction of its object has been requested.
    return !_isDisposed && source && !source->IsDestroyed() && !source->GetGameObject().IsDestroyRequested();
}

void AudioPlayer::ThrowIfUnusable() const {
    if (!IsUsable()) throw ObjectDisposedError("AudioPlayer");
}

Engine::AudioSource& AudioPlayer::Source() const {
    ThrowIfUnusable();
    return *_audioSource;
}

AudioPlayer& AudioPlayer::SetClip(std::shared_ptr<const Engine::AudioClip> clip) {
    Source().SetClip(std::move(clip));
    return *this;
}

AudioPlayer& AudioPlayer::SetLoop(bool isLoop) {
    Source().SetLoop(isLoop);
    return *this;
}

AudioPlayer& AudioPlayer::SetVolume(float volume) {
    // Checked before the store, so the own volume of an unusable player stays as it was.
    ThrowIfUnusable();
    _volume = volume;
    UpdateVolume();
    return *this;
}

AudioPlayer& AudioPlayer::SetMute(bool isMute) {
    ThrowIfUnusable();
    _isMute = isMute;
    UpdateMute();
    return *this;
}

AudioPlayer& AudioPlayer::SetAudioMixerGroup(Engine::AudioMixerGroup* audioMixerGroup) {
    Source().SetOutputGroup(audioMixerGroup);
    return *this;
}

AudioPlayer& AudioPlayer::Play() {
    Source().Play();
    return *this;
}

AudioPlayer& AudioPlayer::Stop() {
    Source().Stop();
    return *this;
}

AudioPlayer& AudioPlayer::Pause() {
    Source().Pause();
    return *this;
}

AudioPlayer& AudioPlayer::Resume() {
    auto& source = Source();
    if (source.IsPaused())
        source.UnPause();
    else
        source.Play();
    return *this;
}

AudioPlayer& AudioPlayer::SeekTo(float time) {
    Source().SetTime(time);
    return *this;
}

AudioPlayer& AudioPlayer::FadeVolume(float volume, float duration) {
    // Checked here as well, so that an unusable player throws straight to the caller, who has no
    // task to await.
    ThrowIfUnusable();
    FadeVolumeAsync(volume, duration).Forget();
    return *this;
}

Engine::Task<> AudioPlayer::FadeVolumeAsync(float volume, float duration) {
    ThrowIfUnusable();
    if (_ctsVolumeSync) _ctsVolumeSync->Cancel();
    _ctsVolumeSync = std::make_unique<Engine::CancellationSource>();
    // The token outlives a newer fade's replacement of the source.
    const Engine::CancellationToken token = _ctsVolumeSync->Token();
    const float start = _volume;
    float elapsed = 0;
    // A duration of 0 or less skips the loop, so the division inside it never meets a zero.
    while (elapsed < duration && !token.IsCancellationRequested()) {
        elapsed += Engine::Time::DeltaTime();
        // Fading from 1 to 0 over 2 seconds, 0.5 seconds elapsed give 1 + (0 - 1) * 0.25 = 0.75.
        // The clamp keeps a long last frame from overshooting the target.
        _volume = start + (volume - start) * std::clamp(elapsed / duration, 0.0f, 1.0f);
        UpdateVolume();
        co_await Engine::NextFrame(token);
    }
    // Thrown before the target is written, so a cancelled fade cannot overwrite the volume set by
    // the newer one.
    if (token.IsCancellationRequested()) throw Engine::OperationCanceled();
    _volume = volume;
    UpdateVolume();
}

float AudioPlayer::GetTime() const { return static_cast<float>(Source().GetTime()); }

bool AudioPlayer::IsPlaying() const {
    auto* source = _audioSource.Get();
    return source && !_isDisposed && source->IsPlaying();
}

bool AudioPlayer::IsLoop() const {
    auto* source = _audioSource.Get();
    return source && source->Loop();
}

void AudioPlayer::UpdateVolume() {
    auto& source = Source();
    // An own volume of 0.5, a channel volume of 0.8 and a master volume of 0.5 give 0.2.
    source.SetVolume(_ignoreChannelVolumeScale ? _volume : _volume * _audioChannel->VolumeByScale());
}

void AudioPlayer::UpdateMute() { Source().SetMute(_isMute || _audioChannel->IsMuteByScale()); }

void AudioPlayer::Use(int& playbackId) {
    ThrowIfUnusable();
    // The source id never changes, so a player gets the same playback id each time it is reserved.
    _playbackId = _sourceId;
    playbackId = _playbackId;
}

void AudioPlayer::Unuse() {
    ThrowIfUnusable();
    Engine::Log::Info("Unuse: {0}", _playbackId);
    _playbackId = 0;
}

// Goes through the setters so that the source receives the defaults along with the fields.
void AudioPlayer::Reset() {
    ThrowIfUnusable();
    _playbackId = 0;
    SetClip(nullptr);
    SetVolume(1);
    SetMute(false);
    SetLoop(false);
}

void AudioPlayer::ClearAudioSource() { Source().SetClip(nullptr); }

void AudioPlayer::Dispose() {
    if (_isDisposed) return;
    if (_ctsVolumeSync) _ctsVolumeSync->Cancel();
    // IsUsable reads _isDisposed, so the flag is set only after this block. When the source is
    // already gone, only the flag changes.
    if (IsUsable()) {
        Engine::AudioSource* source = _audioSource.Get();
        source->SetClip(nullptr);
        source->Stop();
        Engine::Destroy(&source->GetGameObject());
    }
    _isDisposed = true;
}

}  // namespace GameKit::Audio

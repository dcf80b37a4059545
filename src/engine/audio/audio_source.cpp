/*
 * Edits one local copy of the voice settings and submits it whole to the current system's mixer.
 * The audio thread answers through the shared status, and the command numbers kept here tell
 * whether that answer already covers the last change. Calls that build on the play state run Sync
 * first, so resubmitting the settings does not restart a clip that ended by itself.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_system.h"

#include <cmath>

namespace Engine {

bool AudioSource::Pending() const {
    return _lastCommand != 0 && _status->applied.load(std::memory_order_acquire) < _lastCommand;
}

void AudioSource::Sync() {
    // While a command is pending, the status may still say "not playing" from before Play.
    // Trusting it then would cancel a start that the audio thread has yet to take.
    if (!Pending() && _registered && _settings.playing && !_status->playing.load(std::memory_order_relaxed)) {
        _settings.playing = false;
        _paused = false;
    }
}

// Sample frames left in this frame after the current step: step 0 of 4 at 0.005 s and 48000 Hz
// gives 3 * 0.005 * 48000 = 720. Before the first step the index is -1, so all the steps count;
// after the last, none.
std::int64_t AudioSource::CatchUp() const {
    auto* system = AudioSystem::Current();
    if (!system) return 0;
    const int rest = system->StepCount() - 1 - system->StepIndex();
    return rest > 0 ? std::llround(rest * system->StepSeconds() * system->SampleRate()) : 0;
}

std::int64_t AudioSource::ClampToClip(std::int64_t samples) const {
    const std::int64_t length = _settings.clip ? _settings.clip->Samples() : 0;
    if (length == 0) return 0;
    // The remainder of a negative number is negative, hence the second wrap: -100 in a clip of
    // 1000 becomes 900.
    if (_settings.loop) return ((samples % length) + length) % length;
    return std::clamp<std::int64_t>(samples, 0, length);
}

void AudioSource::Send(std::optional<std::int64_t> seekTo) {
    // Kept even without a system, so that GetTimeSamples still reports the requested position.
    if (seekTo) _sentPosition = *seekTo;
    auto* system = AudioSystem::Current();
    if (!system) return;
    _settings.group = _group;
    _lastCommand = system->Mixer().Submit(_status, _settings, seekTo);
    if (seekTo) _lastSeek = _lastCommand;
    _registered = true;
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    _settings.clip = std::move(clip);
    _settings.playing = false;
    _paused = false;
    _startAt.reset();
    Send(std::int64_t{0});
}

void AudioSource::Play() {
    Sync();
    if (!_settings.clip) return;
    // A time set since the source last played (stopped or paused) is where play begins; otherwise it starts over.
    const std::int64_t from = (!_settings.playing && _startAt) ? *_startAt : 0;
    _startAt.reset();
    _settings.playing = true;
    _paused = false;
    // With 720 frames to catch up, a clip of 500 starts at its end, or at 220 when it loops.
    Send(ClampToClip(from + CatchUp()));
}

void AudioSource::Pause() {
    Sync();
    if (!_settings.playing) return;
    const auto at = GetTimeSamples();
    _settings.playing = false;
    _paused = true;
    // The position is resent so that a source started and paused in one frame stays where it was asked to be.
    Send(at);
}

void AudioSource::UnPause() {
    Sync();
    if (!_paused || !_settings.clip) return;
    const auto at = GetTimeSamples();
    _settings.playing = true;
    _paused = false;
    Send(ClampToClip(at + CatchUp()));
}

void AudioSource::Stop() {
    _settings.playing = false;
    _paused = false;
    _startAt.reset();
    Send(std::int64_t{0});
}

bool AudioSource::IsPlaying() const {
    if (!_settings.playing) return false;
    // Until the audio thread has taken the last command, or when none was ever sent, the local
    // setting is the answer.
    if (Pending() || !_registered) return true;
    return _status->playing.load(std::memory_order_relaxed);
}

std::int64_t AudioSource::GetTimeSamples() const {
    // Compared with the last seek, not the last command: after a seek numbered 5 and a volume
    // change numbered 6, the voice's position counts as soon as 5 is applied.
    if (!_registered || _status->applied.load(std::memory_order_acquire) < _lastSeek) return _sentPosition;
    return _status->position.load(std::memory_order_relaxed);
}

double AudioSource::GetTime() const {
    auto* system = AudioSystem::Current();
    const int rate = _settings.clip ? _settings.clip->SampleRate() : system ? system->SampleRate() : 48000;
    return static_cast<double>(GetTimeSamples()) / rate;
}

void AudioSource::SetTimeSamples(std::int64_t samples) {
    Sync();
    samples = ClampToClip(samples);
    if (!_settings.playing) _startAt = samples;
    Send(_settings.playing ? ClampToClip(samples + CatchUp()) : samples);
}

void AudioSource::SetTime(double seconds) {
    auto* system = AudioSystem::Current();
    const int rate = _settings.clip ? _settings.clip->SampleRate() : system ? system->SampleRate() : 48000;
    SetTimeSamples(std::llround(seconds * rate));
}

void AudioSource::SetLoop(bool loop) {
    Sync();
    _settings.loop = loop;
    Send(std::nullopt);
}

void AudioSource::SetMute(bool mute) {
    Sync();
    _settings.mute = mute;
    Send(std::nullopt);
}

void AudioSource::SetVolume(float volume) {
    Sync();
    _settings.volume = std::max(0.0f, volume);
    Send(std::nullopt);
}

void AudioSource::SetOutputGroup(AudioMixerGroup* group) {
    Sync();
    _group = group;
    Send(std::nullopt);
}

void AudioSource::SetFilter(AudioFilter filter) {
    Sync();
    // An empty function becomes a null pointer, which removes the filter.
    _settings.filter = filter ? std::make_shared<const AudioFilter>(std::move(filter)) : nullptr;
    Send(std::nullopt);
}

AudioTap& AudioSource::Tap() {
    if (!_settings.tap) {
        Sync();
        _settings.tap = std::make_shared<AudioTap>();
        Send(std::nullopt);
    }
    return *_settings.tap;
}

void AudioSource::GetSpectrumData(std::span<float> bands, int channel) { Tap().Spectrum(bands, channel); }

void AudioSource::GetOutputData(std::span<float> samples, int channel) { Tap().Copy(samples, channel); }

void AudioSource::OnDestroy() {
    if (auto* system = AudioSystem::Current(); system && _registered) system->Mixer().Remove(_status);
    _registered = false;
}

}  // namespace Engine

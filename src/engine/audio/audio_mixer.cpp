/*
 * Mixes playing sounds into blocks of stereo float samples. Submit, Remove, PlayOneShot and
 * SetOutputFilter queue commands under a mutex; Render, on the audio thread, takes them at the
 * start of a block, adds up the voices, runs the output filter and the limiter, and publishes its
 * progress through atomics. MarkFrame has to be called regularly, since Render advances only up to
 * the limit it sets. The keep-alive list has no lock, so the methods that touch it belong on one
 * thread.
 */
#include "engine/audio/audio_mixer.h"

#include <cstring>

namespace Engine {

AudioMixer::AudioMixer(int sampleRate) : _sampleRate(sampleRate), _limiter(sampleRate) {
    _voices.reserve(64);
    _commands.reserve(64);
    _taking.reserve(64);
}

// Holds a reference beside the audio thread's, so that the thread's drop is not the last one and
// does not free the object there. Duplicates are turned away because a second entry would keep the
// count from falling to one in MarkFrame.
void AudioMixer::KeepAlive(std::shared_ptr<const void> object) {
    if (!object) return;
    for (const auto& held : _keepAlive)
        if (held == object) return;
    _keepAlive.push_back(std::move(object));
}

// The status pointer names the voice: a second call with the same one changes that voice. The
// number comes back in status->applied once the audio thread has taken the command.
std::uint64_t AudioMixer::Submit(const std::shared_ptr<VoiceStatus>& status, const VoiceSettings& settings,
                                 std::optional<std::int64_t> seekTo) {
    KeepAlive(settings.clip);
    KeepAlive(settings.filter);
    KeepAlive(settings.tap);
    std::lock_guard lock(_commandMutex);
    const auto number = ++_nextCommand;
    _commands.push_back({Command::Kind::Set, status, settings, seekTo, number, {}});
    return number;
}

void AudioMixer::Remove(const std::shared_ptr<VoiceStatus>& status) {
    std::lock_guard lock(_commandMutex);
    _commands.push_back({Command::Kind::Remove, status, {}, {}, ++_nextCommand, {}});
}

void AudioMixer::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volume, const AudioMixerGroup* group) {
    if (!clip || clip->Samples() == 0) return;
    KeepAlive(clip);
    VoiceSettings settings;
    settings.clip = std::move(clip);
    settings.playing = true;
    settings.volume = volume;
    settings.group = group;
    std::lock_guard lock(_commandMutex);
    _commands.push_back({Command::Kind::OneShot, nullptr, std::move(settings), std::int64_t{0}, ++_nextCommand, {}});
}

void AudioMixer::SetOutputFilter(AudioFilter filter) {
    std::lock_guard lock(_commandMutex);
    _commands.push_back({Command::Kind::Filter, nullptr, {}, {}, ++_nextCommand, std::move(filter)});
}

void AudioMixer::MarkFrame(std::int64_t holdFrames) {
    // The audio thread only ever drops references, so a count of one means that nobody else holds it any more.
    std::erase_if(_keepAlive, [](const std::shared_ptr<const void>& held) {
        if (held.use_count() != 1) return false;
        // use_count is a relaxed read; the fence makes the audio thread's last use of the object
        // come before its destruction here.
        std::atomic_thread_fence(std::memory_order_acquire);
        return true;
    });
    _holdAt.store(_played.load(std::memory_order_acquire) + holdFrames, std::memory_order_release);
}

void AudioMixer::TakeCommands() {
    {
        std::lock_guard lock(_commandMutex);
        _taking.swap(_commands);
    }
    for (auto& c : _taking) {
        switch (c.kind) {
            case Command::Kind::Set: {
                auto it =
                    std::find_if(_voices.begin(), _voices.end(), [&](const Voice& v) { return v.status == c.status; });
                if (it == _voices.end()) {
                    _voices.push_back({c.status, {}, 0, false, 0});
                    it = std::prev(_voices.end());
                }
                it->settings = std::move(c.settings);
                // Without a seek the voice keeps its place, so a change of volume does not restart
                // it.
                if (c.seekTo) it->position = *c.seekTo;
                it->status->position.store(it->position, std::memory_order_relaxed);
                it->status->playing.store(it->settings.playing && it->settings.clip, std::memory_order_relaxed);
                // Stored last with release, so a reader that acquires this number also sees the
                // position and playing state above.
                it->status->applied.store(c.number, std::memory_order_release);
                break;
            }
            case Command::Kind::Remove:
                std::erase_if(_voices, [&](const Voice& v) { return v.status == c.status; });
                break;
            case Command::Kind::OneShot: {
                int oneShots = 0;
                for (auto& v : _voices) oneShots += v.oneShot;
                if (oneShots >= kOneShotLimit) {
                    auto oldest = _voices.end();
                    // Ages count upwards, so the lowest is the one-shot that started first; it
                    // makes room for the new one.
                    for (auto it = _voices.begin(); it != _voices.end(); ++it)
                        if (it->oneShot && (oldest == _voices.end() || it->age < oldest->age)) oldest = it;
                    _voices.erase(oldest);
                }
                _voices.push_back({nullptr, std::move(c.settings), 0, true, ++_oneShotAge});
                break;
            }
            case Command::Kind::Filter:
                _outputFilter = std::move(c.filter);
                break;
        }
    }
    _taking.clear();
}

void AudioMixer::MixVoice(Voice& voice, float* out, int frames, float master) {
    auto& s = voice.settings;
    if (!s.playing || !s.clip || s.clip->Samples() == 0) return;
    const auto data = s.clip->Data();
    const std::int64_t length = s.clip->Samples();
    _scratch.assign(static_cast<std::size_t>(frames) * 2, 0.0f);
    int written = 0;
    while (written < frames) {
        // A looping clip of 1000 frames at position 900 gives a block of 256 its last 100 frames,
        // then 156 from the start. A clip that does not loop and ends exactly with the block is
        // stopped in the next one.
        if (voice.position >= length) {
            if (!s.loop) {
                s.playing = false;
                voice.position = 0;
                break;
            }
            voice.position %= length;
        }
        const auto n = static_cast<int>(std::min<std::int64_t>(frames - written, length - voice.position));
        const std::int16_t* from = data.data() + voice.position * 2;
        float* to = _scratch.data() + std::ptrdiff_t{written} * 2;
        for (std::ptrdiff_t i = 0; i < std::ptrdiff_t{n} * 2; ++i) to[i] = AudioClip::ToFloat(from[i]);
        written += n;
        voice.position += n;
    }
    if (s.playing && s.loop && voice.position >= length) voice.position %= length;
    // Worked out after the copy, so a muted voice still moves on through its clip.
    const bool mute = s.mute || (s.group && s.group->Mute()) || MasterMute();
    const float gain = mute ? 0.0f : s.volume * (s.group ? s.group->Volume() : 1.0f) * master;
    // A change of volume glides across the block instead of stepping, which would buzz through a fade.
    const float from = voice.gain < 0 ? gain : voice.gain;
    for (int i = 0; i < frames; ++i) {
        // From 0 to 1 over 4 frames this gives 0.25, 0.5, 0.75 and 1: the last frame reaches the
        // new gain.
        const float g = from + (gain - from) * static_cast<float>(i + 1) / static_cast<float>(frames);
        const auto at = static_cast<std::size_t>(i) * 2;
        _scratch[at] *= g;
        _scratch[at + 1] *= g;
    }
    voice.gain = gain;
    if (s.filter && *s.filter) (*s.filter)(std::span<float>(_scratch), 2);
    if (s.tap) s.tap->Write(_scratch);
    for (std::size_t i = 0; i < _scratch.size(); ++i) out[i] += _scratch[i];
}

void AudioMixer::Render(float* out, int frames) {
    // Taken even when the mix is held, so submitted settings are still acknowledged.
    TakeCommands();
    // Clears the whole block, since a held mix may fill just part of it: with 1000 frames played
    // and a limit of 1100, a block of 256 gets 100 frames of sound and 156 of silence.
    std::memset(out, 0, static_cast<std::size_t>(frames) * 2 * sizeof(float));
    const std::int64_t played = _played.load(std::memory_order_relaxed);
    // A frame that does not come holds the mix: nothing advances until the main thread marks the next frame.
    const auto n =
        static_cast<int>(std::clamp<std::int64_t>(_holdAt.load(std::memory_order_acquire) - played, 0, frames));
    if (n > 0) {
        const float master = MasterVolume();
        for (auto& v : _voices) {
            MixVoice(v, out, n, master);
            if (v.status) {
                v.status->position.store(v.position, std::memory_order_relaxed);
                v.status->playing.store(v.settings.playing, std::memory_order_relaxed);
            }
        }
        // A voice with a status stays after its clip ends, until Remove, so it can be started
        // again.
        std::erase_if(_voices, [](const Voice& v) { return v.oneShot && !v.settings.playing; });
        if (_outputFilter) _outputFilter(std::span<float>(out, static_cast<std::size_t>(n) * 2), 2);
        _limiter.Process(std::span<float>(out, static_cast<std::size_t>(n) * 2));
        _output.Write(std::span<const float>(out, static_cast<std::size_t>(n) * 2));
        // Counts mixed frames alone, so held time does not move the limit that MarkFrame works out
        // from it.
        _played.store(played + n, std::memory_order_release);
    }
    int active = 0;
    for (auto& v : _voices) active += v.settings.playing;
    _activeVoices.store(active, std::memory_order_relaxed);
}

}  // namespace Engine

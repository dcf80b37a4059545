#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_tap.h"
#include "engine/audio/peak_limiter.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Engine {

/// Called on the audio thread with a block of interleaved samples (`channels` per frame) that it may change.
/// It runs inside the mix: it must not lock, allocate, log or touch game objects; share values with the main
/// thread through atomics only.
using AudioFilter = std::function<void(std::span<float> samples, int channels)>;

/// A named bus that sources output to: its volume and mute apply to every source routed through it.
class AudioMixerGroup final {
public:
    explicit AudioMixerGroup(std::string name) : _name(std::move(name)) {}
    const std::string& Name() const { return _name; }
    /// Linear gain, 1 by default.
    float Volume() const { return _volume.load(std::memory_order_relaxed); }
    void SetVolume(float volume) { _volume.store(std::max(0.0f, volume), std::memory_order_relaxed); }
    /// False by default.
    bool Mute() const { return _mute.load(std::memory_order_relaxed); }
    void SetMute(bool mute) { _mute.store(mute, std::memory_order_relaxed); }

private:
    std::string _name;
    std::atomic<float> _volume{1};
    std::atomic<bool> _mute{false};
};

/// What the audio thread reports back about one voice.
struct VoiceStatus {
    std::atomic<std::int64_t> position{0};  ///< sample frames into the clip
    std::atomic<bool> playing{false};
    std::atomic<std::uint64_t> applied{0};  ///< the last command the audio thread has taken
};

/// The settings of one voice as the main thread last set them.
struct VoiceSettings {
    std::shared_ptr<const AudioClip> clip;
    bool playing = false;  ///< advancing (false while paused or stopped)
    bool loop = false;
    bool mute = false;
    float volume = 1;
    const AudioMixerGroup* group = nullptr;
    std::shared_ptr<const AudioFilter> filter;
    std::shared_ptr<AudioTap> tap;  ///< gets the voice's sound after its volume and filter
};

/// The mix of every voice. The main thread queues commands under a brief lock; the audio thread takes them at the
/// start of each block. Device-free: the audio system feeds it from the sound card, a virtual device or the frame
/// clock.
class AudioMixer final {
public:
    static constexpr int kOneShotLimit = 32;

    explicit AudioMixer(int sampleRate);

    int SampleRate() const { return _sampleRate; }

    // --- main thread ---
    /// Replaces a voice's settings; with `seekTo` set, also its position (sample frames). Returns the command's
    /// number, reported back in VoiceStatus::applied once taken.
    std::uint64_t Submit(const std::shared_ptr<VoiceStatus>& status, const VoiceSettings& settings,
                         std::optional<std::int64_t> seekTo);
    void Remove(const std::shared_ptr<VoiceStatus>& status);
    /// A voice that plays once from the start and then frees itself; past the limit the oldest one-shot ends.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volume, const AudioMixerGroup* group);
    void SetOutputFilter(AudioFilter filter);
    void SetMasterVolume(float volume) { _master.store(volume, std::memory_order_relaxed); }
    float MasterVolume() const { return _master.load(std::memory_order_relaxed); }
    void SetMasterMute(bool mute) { _masterMute.store(mute, std::memory_order_relaxed); }
    bool MasterMute() const { return _masterMute.load(std::memory_order_relaxed); }
    /// Marks the start of a drawn frame: the mix holds once it has run `holdFrames` past the last mark.
    void MarkFrame(std::int64_t holdFrames);
    /// The whole output, after the output filter and the limiter that keeps it under full scale.
    const AudioTap& Output() const { return _output; }
    int ActiveVoices() const { return _activeVoices.load(std::memory_order_relaxed); }

    // --- audio thread ---
    /// Fills `frames` stereo frames. Played time stops while the mix holds.
    void Render(float* out, int frames);
    /// Sample frames mixed since the start, holds excluded. Any thread.
    std::int64_t Played() const { return _played.load(std::memory_order_acquire); }

private:
    struct Voice {
        std::shared_ptr<VoiceStatus> status;
        VoiceSettings settings;
        std::int64_t position = 0;
        bool oneShot = false;
        std::uint64_t age = 0;
        float gain = -1;  ///< the gain the last block ended on; below 0 before the first block
    };
    struct Command {
        enum class Kind { Set, Remove, OneShot, Filter } kind;
        std::shared_ptr<VoiceStatus> status;
        VoiceSettings settings;
        std::optional<std::int64_t> seekTo;
        std::uint64_t number = 0;
        AudioFilter filter;
    };

    void TakeCommands();
    /// Holds what a command hands the audio thread, so that the last reference is dropped here and not there.
    void KeepAlive(std::shared_ptr<const void> object);
    void MixVoice(Voice& voice, float* out, int frames, float master);

    const int _sampleRate;
    PeakLimiter _limiter;  // audio thread
    std::mutex _commandMutex;
    std::vector<Command> _commands, _taking;
    std::uint64_t _nextCommand = 0;
    std::vector<std::shared_ptr<const void>> _keepAlive;  // main thread

    std::vector<Voice> _voices;  // audio thread
    std::vector<float> _scratch;
    AudioFilter _outputFilter;
    std::uint64_t _oneShotAge = 0;
    std::atomic<int> _activeVoices{0};

    std::atomic<float> _master{1};
    std::atomic<bool> _masterMute{false};
    std::atomic<std::int64_t> _played{0};
    std::atomic<std::int64_t> _holdAt{INT64_MAX};

    AudioTap _output;
};

}  // namespace Engine

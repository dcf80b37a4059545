#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/scene/runtime.h"

#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Engine {

/// The sound output: the device, the mixer, its groups and the audio clock that frame time is steered to.
///
/// The device counts the sample frames it plays. Each drawn frame's measured length is nudged (a few percent at
/// most) towards the time played since the last frame, so the sum of frame times and the music stay together. When
/// no frame comes for `kHoldSeconds` the mix holds (nothing advances), and the frame that ends the stall is cut to
/// what was played. Without a sound card the mix is silent and advances from the frame clock instead.
class AudioSystem final : public RuntimeSystem {
public:
    enum class Device {
        Sound,    ///< the SDL sound card; falls back to Silent (one warning) when none opens
        Silent,   ///< no output: each frame mixes its own length (times `rateScale`) on the main thread
        Virtual,  ///< no thread: the owner advances the device by hand with Advance
    };
    struct Options {
        Device device = Device::Sound;
        int sampleRate = 48000;  ///< Hz, 44100 or 48000
        int bufferFrames = 512;  ///< device buffer, sample frames (at most 512)
        /// How much faster than the frame clock the silent device plays (the driver's --audio-rate), 1 by default.
        double rateScale = 1;
    };
    static constexpr double kHoldSeconds = 0.1;
    static constexpr double kMaxSteer = 0.03;  ///< the largest change to a frame's length, as a fraction of it

    AudioSystem();
    explicit AudioSystem(Options options);
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    /// The system that audio sources use: the last one made that still lives.
    static AudioSystem* Current();

    int SampleRate() const { return _mixer.SampleRate(); }
    int BufferFrames() const { return _bufferFrames; }
    /// The device actually in use (Silent after a failed open).
    Device ActiveDevice() const { return _device; }
    AudioMixer& Mixer() { return _mixer; }

    /// Seconds of sound played since the start (holds excluded): the audio clock.
    double DspTime() const { return static_cast<double>(_mixer.Played()) / SampleRate(); }

    /// Linear gain over every group, 1 by default.
    float MasterVolume() const { return _mixer.MasterVolume(); }
    void SetMasterVolume(float volume) { _mixer.SetMasterVolume(std::max(0.0f, volume)); }
    bool MasterMute() const { return _mixer.MasterMute(); }
    void SetMasterMute(bool mute) { _mixer.SetMasterMute(mute); }

    /// The group of that name, made on first use; it lives as long as the system.
    AudioMixerGroup& Group(const std::string& name);

    /// Plays a clip once, from the start, through `group` (none for the master bus alone).
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volume = 1, AudioMixerGroup* group = nullptr);
    /// A filter over the whole mix, after every voice (see AudioFilter for what it may do).
    void SetOutputFilter(AudioFilter filter) { _mixer.SetOutputFilter(std::move(filter)); }

    /// The spectrum of the whole output (see AudioTap::Spectrum; 64 to 8192 bands). Main thread.
    void GetSpectrumData(std::span<float> bands, int channel = -1) const { _mixer.Output().Spectrum(bands, channel); }
    /// The latest output samples (at most AudioTap::kWindow).
    void GetOutputData(std::span<float> samples, int channel = -1) const { _mixer.Output().Copy(samples, channel); }

    /// Buffers between the mix and the speaker: the one playing and the one being filled.
    int BufferCount() const { return 2; }

    /// Virtual device: plays `frames` sample frames and returns them, interleaved stereo. Like a sound card it
    /// holds (silence, time stands) once kHoldSeconds have played since the last frame.
    std::vector<float> Advance(int frames);

    /// Where the current step sits in its frame (-1 before the first step); sources use it to catch up the rest of
    /// the frame.
    int StepIndex() const { return _stepIndex; }
    int StepCount() const { return _stepCount; }
    double StepSeconds() const { return _stepSeconds; }

    double AdjustFrameTime(double seconds) override;
    void BeginFrame() override;
    void BeginStep(int index, int count) override;
    void EndFrame() override;

private:
    void OpenDevice();
    void CloseDevice();

    AudioMixer _mixer;
    Device _device;
    int _bufferFrames;
    double _rateScale;
    std::uint32_t _sdlDevice = 0;
    bool _sdlAudioInit = false;
    double _silentCarry = 0;
    std::vector<float> _silentBuffer;  ///< what the silent device mixes and throws away, kept between frames
    std::int64_t _lastPlayed = 0;
    double _lag = 0;  ///< seconds played minus seconds of frames handed out
    int _stepIndex = 0, _stepCount = 1;
    double _stepSeconds = 0;
    int _frameSteps = 1;
    double _frameStep = 0;
    std::map<std::string, std::unique_ptr<AudioMixerGroup>, std::less<>> _groups;
    AudioSystem* _previous = nullptr;
};

}  // namespace Engine

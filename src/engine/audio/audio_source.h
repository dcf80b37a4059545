#pragma once

#include "engine/audio/audio_mixer.h"
#include "engine/scene/component.h"

#include <cstdint>
#include <memory>

namespace Engine {

/// Plays one clip through the current AudioSystem. Its time is the voice's own position, exact to the sample; it
/// moves without a sound card too. A source started or seeked inside a step of a frame is advanced by the rest of
/// that frame's steps, so that it keeps pace with the clock of the frame loop. Deactivating its object does not
/// silence it; destroying it does.
class AudioSource final : public Component {
public:
    AudioSource() = default;

    const std::shared_ptr<const AudioClip>& Clip() const { return _settings.clip; }
    /// Stops the source and sets the clip (none allowed).
    void SetClip(std::shared_ptr<const AudioClip> clip);

    /// Plays from the start, or from a time set since it last played (while stopped or paused).
    void Play();
    /// Holds the position; UnPause goes on from it.
    void Pause();
    void UnPause();
    /// Stops and rewinds to 0.
    void Stop();
    /// Playing and not paused (false once a clip that does not loop has ended).
    bool IsPlaying() const;
    bool IsPaused() const { return _paused; }

    /// Seconds into the clip.
    double GetTime() const;
    /// Seeks (clamped to the clip); while playing it goes on from there.
    void SetTime(double seconds);
    /// Sample frames into the clip.
    std::int64_t GetTimeSamples() const;
    void SetTimeSamples(std::int64_t samples);

    /// False by default.
    bool Loop() const { return _settings.loop; }
    void SetLoop(bool loop);
    /// False by default.
    bool Mute() const { return _settings.mute; }
    void SetMute(bool mute);
    /// Linear gain, 1 by default; multiplied by the group's and the master volume.
    float Volume() const { return _settings.volume; }
    void SetVolume(float volume);
    /// The group the source plays through; none (the master bus alone) by default.
    AudioMixerGroup* OutputGroup() const { return _group; }
    void SetOutputGroup(AudioMixerGroup* group);
    /// Runs on the audio thread over this source's sound after its volume (see AudioFilter for the rules).
    void SetFilter(AudioFilter filter);

    /// The spectrum of this source's own sound (see AudioTap::Spectrum). The first call starts listening, so it
    /// reads silence until the next block has been mixed.
    void GetSpectrumData(std::span<float> bands, int channel = -1);
    /// The latest samples of this source's own sound, the same way.
    void GetOutputData(std::span<float> samples, int channel = -1);

protected:
    void OnDestroy() override;

private:
    bool Pending() const;
    /// Takes the audio thread's view (a clip that ended) before the settings are changed.
    void Sync();
    void Send(std::optional<std::int64_t> seekTo);
    std::int64_t CatchUp() const;
    std::int64_t ClampToClip(std::int64_t samples) const;
    AudioTap& Tap();

    VoiceSettings _settings;
    AudioMixerGroup* _group = nullptr;
    std::shared_ptr<VoiceStatus> _status = std::make_shared<VoiceStatus>();
    std::uint64_t _lastCommand = 0;
    std::uint64_t _lastSeek = 0;
    std::int64_t _sentPosition = 0;        ///< where the last seek put the voice
    std::optional<std::int64_t> _startAt;  ///< a time set while not playing, where the next Play begins
    bool _paused = false;
    bool _registered = false;
};

}  // namespace Engine

#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/cancellation.h"
#include "engine/core/life.h"
#include "engine/core/task.h"

#include <memory>

namespace Engine {
class AudioSource;
class AudioMixerGroup;
}  // namespace Engine

namespace GameKit::Audio {

class AudioChannel;

/// One engine audio source of a channel's pool. The volume applied to the source is its own volume x the
/// channel's x the master's; the applied mute is its own or the channel's or the master's. Every operation that
/// touches the source throws ObjectDisposedError ("AudioPlayer") once the player is disposed or its source has been
/// destroyed from outside; the properties IsPlaying, PlaybackId and IsLoop do not.
class AudioPlayer final : public Engine::Lifetime {
public:
    /// Made only by its channel, over a source on an object of its own.
    AudioPlayer(AudioChannel& channel, Engine::AudioSource& source);
    ~AudioPlayer() override;

    AudioPlayer& SetClip(std::shared_ptr<const Engine::AudioClip> clip);
    AudioPlayer& SetLoop(bool isLoop);
    /// Own volume (linear, 1 by default), then applied.
    AudioPlayer& SetVolume(float volume);
    /// Own mute (false by default), then applied.
    AudioPlayer& SetMute(bool isMute);
    AudioPlayer& SetAudioMixerGroup(Engine::AudioMixerGroup* audioMixerGroup);
    AudioPlayer& Play();
    AudioPlayer& Stop();
    AudioPlayer& Pause();
    /// Starts the source again; a paused source goes on where it paused.
    AudioPlayer& Resume();
    /// Source position, seconds.
    AudioPlayer& SeekTo(float time);
    /// Starts a fade of the own volume (see FadeVolumeAsync) and does not wait for it.
    AudioPlayer& FadeVolume(float volume, float duration);

    /// Moves the own volume linearly to `volume` over `duration` seconds of game time (a time scale of 0 freezes
    /// it). A newer fade on this player cancels this one, which then ends where it waits without touching the
    /// volume again; awaiting it raises OperationCanceled. A duration of 0 or less applies the target at once.
    Engine::Task<> FadeVolumeAsync(float volume, float duration);

    /// Source position, seconds.
    float GetTime() const;

    bool IsPlaying() const;
    /// 0 while not reserved, else the reservation's id (the id of the player's source).
    int PlaybackId() const { return _playbackId; }
    bool IsLoop() const;
    /// The id of the player's source: unique in the process, never 0.
    int SourceId() const { return _sourceId; }
    float Volume() const { return _volume; }
    bool IsMute() const { return _isMute; }
    bool IsDisposed() const { return _isDisposed; }
    /// Not disposed and its source still there.
    bool IsUsable() const;

    // --- used by the channel ---
    void UpdateVolume();
    void UpdateMute();
    /// Reserves the player: its playback id, and `playbackId`, become its source's id.
    void Use(int& playbackId);
    void Unuse();
    /// Playback id 0, no clip, own volume 1, own mute off, loop off.
    void Reset();
    void ClearAudioSource();
    /// Removes the clip, stops and destroys the source's object. Nothing on a disposed player.
    void Dispose();

private:
    Engine::AudioSource& Source() const;
    void ThrowIfUnusable() const;

    Engine::Handle<Engine::AudioSource> _audioSource;
    float _volume = 1;
    bool _isMute = false;
    /// When set, the applied volume is the own volume alone; nothing in the kit sets it.
    bool _ignoreChannelVolumeScale = false;
    bool _isDisposed = false;
    int _playbackId = 0;
    int _sourceId;
    AudioChannel* _audioChannel;
    std::unique_ptr<Engine::CancellationSource> _ctsVolumeSync;
};

}  // namespace GameKit::Audio

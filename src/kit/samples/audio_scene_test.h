#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"

#include <memory>

namespace GameKit::Audio::Sample {

/// Shows the mixer's use: a channel "TEST_CHANNEL" of one player reserved for two songs that cross-fade, and a
/// one-shot effect on "SFX_CHANNEL". Its clips are data; the four actions are meant for buttons.
class AudioSceneTest final : public Engine::Component {
public:
    std::shared_ptr<const Engine::AudioClip> songClip, songClip2, effectClip;

    /// The first song, looping, faded in from silence over 5 s.
    void PlayAudioSong();
    /// Fades the reserved player out over 1 s, then the second song as the first.
    Engine::Task<> PlayAudioSong2();
    void PlayAudioEffect();
    /// Ends the reservation through the mixer.
    void UnregisterPlayer();

    int PlaybackId() const { return _playbackId; }

protected:
    void Start() override;

private:
    void PlayLooping(std::shared_ptr<const Engine::AudioClip> clip);
    int _playbackId = 0;
};

}  // namespace GameKit::Audio::Sample

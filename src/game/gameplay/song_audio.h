#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/life.h"
#include "rhythm/module/rhythm_audio.h"

#include <memory>

namespace Cadenzo {

/// The song's music as the audio sync module drives it: a clip on a source of the gameplay scene.
class SongAudio final : public RhythmTile::Module::IRhythmAudio {
public:
    SongAudio(Engine::AudioSource& source, std::shared_ptr<const Engine::AudioClip> clip);

    float ClipLength() const override;
    /// Lets the decoded music go once the run is over (the result screen needs none of it): the source stops and
    /// forgets the clip. The length stays known, so the run's progress still reads as before.
    void ReleaseClip();
    bool HoldsClip() const { return _clip != nullptr; }
    bool IsPlaying() const override;
    void Play() override;
    void Pause() override;
    float Time() const override;
    void Seek(float seconds) override;

private:
    Engine::Handle<Engine::AudioSource> _source;
    std::shared_ptr<const Engine::AudioClip> _clip;
    float _length = 0;
};

}  // namespace Cadenzo

/*
 * Plays one clip through a source held by handle. Once the source is gone, controls do nothing and
 * the time reads zero.
 */
#include "game/gameplay/song_audio.h"

#include "engine/audio/audio_clip.h"

namespace Cadenzo {

// The length is read once here, after _clip is filled, so it outlasts ReleaseClip; without a clip
// it is 0.
SongAudio::SongAudio(Engine::AudioSource& source, std::shared_ptr<const Engine::AudioClip> clip)
    : _source(source), _clip(std::move(clip)), _length(_clip ? static_cast<float>(_clip->Length()) : 0.f) {
    source.SetClip(_clip);
    source.SetLoop(false);
}

float SongAudio::ClipLength() const { return _length; }

void SongAudio::ReleaseClip() {
    if (_source) _source->SetClip(nullptr);
    _clip.reset();
}

bool SongAudio::IsPlaying() const { return _source && _source->IsPlaying(); }

void SongAudio::Play() {
    if (!_source) return;
    // A paused source is continued, not started afresh; one already playing is left alone.
    if (_source->IsPaused())
        _source->UnPause();
    else if (!_source->IsPlaying())
        _source->Play();
}

void SongAudio::Pause() {
    if (_source) _source->Pause();
}

float SongAudio::Time() const { return _source ? static_cast<float>(_source->GetTime()) : 0.f; }

void SongAudio::Seek(float seconds) {
    if (_source) _source->SetTime(seconds < 0 ? 0 : seconds);
}

}  // namespace Cadenzo

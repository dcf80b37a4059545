#pragma once

namespace RhythmTile::Module {

/// What the audio sync module needs of the song's audio source; the game plugs its engine source in.
class IRhythmAudio {
public:
    virtual ~IRhythmAudio() = default;
    /// Length of the loaded clip, s; 0 or less when there is none.
    virtual float ClipLength() const = 0;
    virtual bool IsPlaying() const = 0;
    virtual void Play() = 0;
    virtual void Pause() = 0;
    /// Play position, s.
    virtual float Time() const = 0;
    virtual void Seek(float seconds) = 0;
};

}  // namespace RhythmTile::Module

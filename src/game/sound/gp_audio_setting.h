#pragma once

#include "engine/core/life.h"
#include "engine/scene/component.h"

namespace Engine {
class AudioSource;
}
namespace RhythmTile::Module {
class AudioRhythmModule;
}

namespace Cadenzo {

/// In the gameplay scene: silences the song's source when the player's music is off, and hands the audio sync
/// module the measured output latency. Runs each time it is enabled.
class GPAudioSetting final : public Engine::Component {
public:
    Engine::Handle<Engine::AudioSource> _audioSource;
    RhythmTile::Module::AudioRhythmModule* _audioRhythmModule = nullptr;

protected:
    void OnEnable() override;
};

}  // namespace Cadenzo

#pragma once

#include "engine/core/cancellation.h"
#include "engine/core/event.h"
#include "rhythm/core/module_bases.h"
#include "rhythm/module/game_state.h"
#include "rhythm/module/rhythm_audio.h"

#include <memory>
#include <optional>

namespace RhythmTile::Module {

class GameStateControlModule;

/// Keeps the song's music on the clock: whenever the state becomes Playing it waits until the clock lies inside
/// the song, seeks the music to the clock plus the audio offset and plays; Paused or End pause it.
class AudioRhythmModule final : public Core::ModuleAfterRhythmInitMono {
public:
    const std::string& ModuleName() const override;
    const std::vector<std::string>* ModuleRegisterList() const override;
    Engine::Task<> Init(Core::RhythmCore& rhythmCore) override;
    void Shutdown() override;
    void ModuleRegister(std::string_view moduleName, const Core::ModuleReference& module) override;

    /// Seconds added to the clock when the music is seeked (the output latency); default 0.
    float AudioOffsetTime() const { return _offsetAudio; }
    void SetOffsetAudio(float offsetAudio) { _offsetAudio = offsetAudio; }
    /// The song's source; the game's content loader sets it.
    void SetAudioClip(std::shared_ptr<IRhythmAudio> audio) { _audioSource = std::move(audio); }
    IRhythmAudio* AudioSource() const { return _audioSource.get(); }
    /// The clock divided by the clip's length: negative in the lead-in, 0 without a clip.
    float AudioProgress() const;

    /// The largest gap between the playing music and the clock that is left to run freely, s. A hold of the clock
    /// that the music does not share (a time scale of 0 under an ad) opens a wider one; it is closed by a seek.
    static constexpr float kResyncSeconds = 0.05f;

protected:
    void LateUpdate() override;

private:
    void OnGameStateChanged(GameState state);
    Engine::Task<> PlaySong(Engine::CancellationToken token);

    std::shared_ptr<IRhythmAudio> _audioSource;
    float _offsetAudio = 0;
    Core::InterfaceReference<GameStateControlModule> _gameStateControlModule;
    Engine::Event<GameState>::Connection _stateConnection = 0;
    std::weak_ptr<Core::RhythmCore> _rhythmCore;
    std::optional<Engine::CancellationSource> _playSong;
    bool _heldByTimeScale = false;  ///< the music was paused because the time scale stood at 0
};

}  // namespace RhythmTile::Module

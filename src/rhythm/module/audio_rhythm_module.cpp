#include "rhythm/module/audio_rhythm_module.h"

#include "rhythm/core/rhythm_core.h"
#include "rhythm/module/game_state_control_module.h"

#include <algorithm>

namespace RhythmTile::Module {

const std::string& AudioRhythmModule::ModuleName() const {
    static const std::string name = "AudioRhythmModule";
    return name;
}

const std::vector<std::string>* AudioRhythmModule::ModuleRegisterList() const {
    static const std::vector<std::string> names{"GameStateControlModule"};
    return &names;
}

Engine::Task<> AudioRhythmModule::Init(Core::RhythmCore& rhythmCore) {
    _rhythmCore = rhythmCore.weak_from_this();
    SetInited(true);
    return Engine::Task<>::Completed();
}

void AudioRhythmModule::ModuleRegister(std::string_view moduleName, const Core::ModuleReference& module) {
    if (moduleName != "GameStateControlModule") return;
    if (auto* old = _gameStateControlModule.Value(); old && _stateConnection)
        old->OnGameStateChanged.Remove(_stateConnection);
    _gameStateControlModule = module.As<GameStateControlModule>();
    if (auto* state = _gameStateControlModule.Value())
        _stateConnection = state->OnGameStateChanged.Add([this](GameState s) { OnGameStateChanged(s); }, this);
}

void AudioRhythmModule::Shutdown() {
    if (auto* state = _gameStateControlModule.Value(); state && _stateConnection)
        state->OnGameStateChanged.Remove(_stateConnection);
    _stateConnection = 0;
    if (_playSong) _playSong->Cancel();
    _playSong.reset();
}

float AudioRhythmModule::AudioProgress() const {
    auto core = _rhythmCore.lock();
    if (!_audioSource || _audioSource->ClipLength() <= 0 || !core) return 0;
    return core->CurrentTime() / _audioSource->ClipLength();
}

void AudioRhythmModule::OnGameStateChanged(GameState state) {
    switch (state) {
        case GameState::Playing:
            if (_playSong) _playSong->Cancel();
            _playSong.emplace();
            PlaySong(_playSong->Token()).Forget();
            break;
        case GameState::Paused:
        case GameState::End:
            if (_audioSource) _audioSource->Pause();
            break;
        default:
            break;
    }
}

Engine::Task<> AudioRhythmModule::PlaySong(Engine::CancellationToken token) {
    if (!_audioSource || _audioSource->ClipLength() <= 0 || _rhythmCore.expired()) co_return;
    try {
        co_await Engine::Until(
            [this] {
                auto core = _rhythmCore.lock();
                if (!core || !_audioSource) return true;
                const float now = core->CurrentTime();
                return now >= 0 && now < _audioSource->ClipLength();
            },
            token);
    } catch (const Engine::OperationCanceled&) {
        co_return;
    }
    auto* state = _gameStateControlModule.Value();
    auto core = _rhythmCore.lock();
    if (!state || !core || !_audioSource || state->GetGameState() != GameState::Playing) co_return;
    if (_audioSource->IsPlaying()) _audioSource->Pause();
    const float length = _audioSource->ClipLength();
    _audioSource->Seek(std::clamp(core->CurrentTime() + _offsetAudio, 0.f, std::max(length - 0.01f, 0.f)));
    _audioSource->Play();
}

}  // namespace RhythmTile::Module

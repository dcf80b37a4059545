/*
 * Keeps the song's audio in step with the core's clock while the game state is Playing. Entering
 * that state starts a coroutine that waits until the clock lies within the clip, then seeks and
 * plays; from then on LateUpdate corrects drift and holds the music while the time scale is zero.
 * Both do nothing until Init has stored the core and ModuleRegister has received the state module.
 * Shutdown detaches the state handler and cancels a start still waiting.
 */
#include "rhythm/module/audio_rhythm_module.h"

#include "engine/audio/audio_system.h"
#include "engine/scene/time.h"
#include "rhythm/core/rhythm_core.h"
#include "rhythm/module/game_state_control_module.h"

#include <algorithm>
#include <cmath>
#include <utility>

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
    // The handler leaves the old module first; otherwise registering the same one again would
    // start the song twice per change.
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
    // The waiting coroutine uses this object, so its wait is cancelled here.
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
            // Resuming from Paused comes through here as well, so an earlier start that is still
            // waiting is cancelled before the new one begins.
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

void AudioRhythmModule::LateUpdate() {
    auto* state = _gameStateControlModule.Value();
    auto core = _rhythmCore.lock();
    if (!state || !core || !_audioSource || state->GetGameState() != GameState::Playing) {
        _heldByTimeScale = false;
        return;
    }
    const float length = _audioSource->ClipLength();
    // Stays 0.01 s short of the clip's end: with length 100, a clock of 99.95 and an offset of 0.1
    // give 99.99. The inner max keeps the upper bound from falling below 0 for a tiny clip, which
    // std::clamp does not allow.
    const float want = std::clamp(core->CurrentTime() + _offsetAudio, 0.f, std::max(length - 0.01f, 0.f));
    // A time scale of 0 (an ad over the song) holds the clock: the music holds with it, and goes on from the
    // clock when the time scale comes back.
    if (Engine::Time::TimeScale() <= 0) {
        // Only music that was running is marked as held, so a song still waiting in PlaySong is
        // not started by the release below.
        if (_audioSource->IsPlaying()) {
            _audioSource->Pause();
            _heldByTimeScale = true;
        }
        return;
    }
    if (std::exchange(_heldByTimeScale, false)) {
        _audioSource->Seek(want);
        if (!_audioSource->IsPlaying()) _audioSource->Play();
        return;
    }
    // Otherwise the music runs freely; a gap that still opens is closed once the frame's clock has caught up with
    // the music (the last step of the frame), so that a long frame cut into steps does not look like one.
    const auto* audio = Engine::AudioSystem::Current();
    // With 3 steps in a frame only index 2 passes; without an audio system every call counts as
    // the frame's end.
    const bool frameEnd = !audio || audio->StepIndex() >= audio->StepCount() - 1;
    const float now = core->CurrentTime() + _offsetAudio;
    if (frameEnd && _audioSource->IsPlaying() && now >= 0 && now < length - 0.01f &&
        std::fabs(_audioSource->Time() - now) > kResyncSeconds)
        _audioSource->Seek(now);
}

Engine::Task<> AudioRhythmModule::PlaySong(Engine::CancellationToken token) {
    if (!_audioSource || _audioSource->ClipLength() <= 0 || _rhythmCore.expired()) co_return;
    try {
        // A vanished core or source also ends the wait, and the check after it then leaves without
        // playing.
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
    // Pausing or ending the game does not cancel the wait, so the state is checked again before
    // the music starts.
    auto* state = _gameStateControlModule.Value();
    auto core = _rhythmCore.lock();
    if (!state || !core || !_audioSource || state->GetGameState() != GameState::Playing) co_return;
    if (_audioSource->IsPlaying()) _audioSource->Pause();
    const float length = _audioSource->ClipLength();
    _audioSource->Seek(std::clamp(core->CurrentTime() + _offsetAudio, 0.f, std::max(length - 0.01f, 0.f)));
    _audioSource->Play();
}

}  // namespace RhythmTile::Module

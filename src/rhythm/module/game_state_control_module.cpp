/*
 * Owns the run's state and drives the core's clock from it: the clock gains frame time only in
 * Playing, so every other state freezes it.
 */
#include "rhythm/module/game_state_control_module.h"

#include "rhythm/core/rhythm_core.h"

namespace RhythmTile::Module {

const std::string& GameStateControlModule::ModuleName() const {
    static const std::string name = "GameStateControlModule";
    return name;
}

void GameStateControlModule::ChangeGameState(GameState state) {
    if (_gameState == state) return;
    _gameState = state;
    OnGameStateChanged.Invoke(state);
}

Engine::Task<> GameStateControlModule::Init(Core::RhythmCore& rhythmCore) {
    _rhythmCore = rhythmCore.weak_from_this();
    // Set directly, without an event; a repeated Init then still gets past the equality check in
    // ChangeGameState and raises Inited again.
    _gameState = GameState::None;
    // Precedes the Inited event so that its listeners already find the clock at -3.
    rhythmCore.SetCurrentTime(-kLeadIn);
    ChangeGameState(GameState::Inited);
    SetInited(true);
    return Engine::Task<>::Completed();
}

void GameStateControlModule::Tick(float deltaTime) {
    if (_gameState != GameState::Playing) return;
    if (auto core = _rhythmCore.lock()) core->AddCurrentTime(deltaTime);
}

void GameStateControlModule::Shutdown() {
    _gameState = GameState::None;
    _rhythmCore.reset();
}

}  // namespace RhythmTile::Module

#pragma once

#include "engine/core/event.h"
#include "rhythm/core/module_bases.h"
#include "rhythm/module/game_state.h"

#include <memory>

namespace RhythmTile::Module {

/// Holds the game state, starts the clock at -3 s and advances it by the frame time while Playing.
class GameStateControlModule final : public Core::ModuleAfterRhythmInitScriptableObject, public Core::ITickable {
public:
    /// Seconds of lead-in before the song's audio starts.
    static constexpr float kLeadIn = 3.f;

    /// Raised after every change, with the new state.
    Engine::Event<GameState> OnGameStateChanged;

    GameState GetGameState() const { return _gameState; }
    void Play() { ChangeGameState(GameState::Playing); }
    void Pause() { ChangeGameState(GameState::Paused); }
    void EndGame() { ChangeGameState(GameState::End); }
    /// Stores the state and raises the event, unless the state already has that value.
    void ChangeGameState(GameState state);

    const std::string& ModuleName() const override;
    const std::vector<std::string>* ModuleRegisterList() const override { return nullptr; }
    Engine::Task<> Init(Core::RhythmCore& rhythmCore) override;
    void Tick(float deltaTime) override;
    void Shutdown() override;
    void ModuleRegister(std::string_view, const Core::ModuleReference&) override {}

private:
    GameState _gameState = GameState::None;
    std::weak_ptr<Core::RhythmCore> _rhythmCore;
};

}  // namespace RhythmTile::Module

#pragma once

#include "engine/core/cancellation.h"
#include "engine/core/event.h"
#include "game/gameplay/game_core_logic.h"

#include <memory>

namespace Cadenzo {

class TouchSensitivityFlow;
class TouchSensitivitySceneMode;

/// The rules of the calibration scene's test play, under the rules module's own name: a drag starts the chart and
/// moves the figure by the sensitivity being tried, no tile is ever missed, the chart starts again by itself
/// after its last note, and a change of the value rewinds it, paused, with the figures centred.
class TouchSensitivityController final : public GameCoreLogic {
public:
    /// The song time at which the test chart starts, s.
    static constexpr float TIME_TO_START_GAME = -1.f;
    /// After the last contact, before the chart is over, s.
    static constexpr double kEndDelay = 0.5;
    /// From the end of the chart to its next play, s.
    static constexpr double kLoopDelay = 0.5;

    TouchSensitivityController(std::shared_ptr<GameModeConfig> gameModeConfig,
                               std::shared_ptr<TouchSensitivityFlow> flow);
    ~TouchSensitivityController() override;

    /// Raised each time play starts, by a drag or by the loop.
    Engine::Event<> OnStartGame;

    const std::vector<std::string>* ModuleRegisterList() const override;
    void ModuleRegister(std::string_view moduleName, const RhythmTile::Core::ModuleReference& module) override;
    Engine::Task<> Init(RhythmTile::Core::RhythmCore& rhythmCore) override;
    void Shutdown() override;
    void OnInstallSuccess(RhythmTile::Core::RhythmInstaller& installer) override;

    void StartGame() override;
    /// Pauses the game state only; the time scale stays.
    void PauseGame() override;
    /// Loops instead of ending: no end event and no end-of-song processing.
    void FinishGame(bool isGameCleared) override;
    void OnTouchMove(PlayerController& player, glm::vec3 dir) override;
    /// A tile at the bottom is ended as if it had been swiped: never a miss.
    void OnTileContactBottom(Engine::Collider2D& tileCol) override;

    /// The value on the control changed: back to the start, paused, figures centred.
    void OnTouchSencitiveChanged();

protected:
    Engine::Task<> WaitForEndGame() override;

private:
    Engine::Task<> DelayToLoop();
    void RewindNotes();

    std::shared_ptr<TouchSensitivityFlow> _touchSensitivityFlow;
    RhythmTile::Core::InterfaceReference<TouchSensitivitySceneMode> _touchSensitivitySceneMode;
    Engine::CancellationSource _ctsDelayToLoop;
    /// Counts the changes of the value, each of which rewinds the chart.
    int _rewinds = 0;
};

}  // namespace Cadenzo

#pragma once

#include "engine/core/cancellation.h"
#include "engine/core/event.h"
#include "engine/core/life.h"
#include "game/gameplay/contact_types.h"
#include "game/gameplay/gameplay_figure.h"
#include "game/gameplay/gameplay_ref.h"
#include "game/gameplay/gameplay_tile.h"
#include "rhythm/core/module_bases.h"
#include "rhythm/module/game_state.h"

#include <glm/glm.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Collider2D;
}
namespace RhythmTile::Module {
class GameStateControlModule;
class AudioRhythmModule;
}  // namespace RhythmTile::Module

namespace Cadenzo {

class GameModeConfig;
class PlayerInputModule;
class CoreLoopContextFlow;

/// The rules of the track: figure contacts become hits, drags become sideways moves or swipes, and play starts,
/// pauses, misses, rewinds for a revive and ends. Shared by every run; what it keeps for a run is reset in Init.
/// Bound to its own lifetime, so none of its waits resumes once it is gone.
class GameCoreLogic : public Engine::Lifetime,
                      public RhythmTile::Core::ModuleBeforeRhythmInitScriptableObject,
                      public RhythmTile::Core::ITickable,
                      public RhythmTile::Core::IInstallerCompletedCallback {
public:
    /// Track units before the figure's line at which a rewound tile comes down again.
    static constexpr float kDistanceRevive = 5.f;

    GameCoreLogic(std::shared_ptr<GameModeConfig> gameModeConfig, CoreLoopContextFlow* flow);
    ~GameCoreLogic() override;

    // Gameplay events.
    Engine::Event<IGameplayFigure&, IGameplayTile&, ContactSide> OnTileHit;
    Engine::Event<IGameplayTile&> OnTileWrongEvt;
    Engine::Event<IGameplayTile*> OnRewindTileBackFinished;
    /// The tile (nullptr once it is gone) and the revive type.
    Engine::Event<IGameplayTile*, const std::string&> OnReviveAtTileEvt;
    Engine::Event<IGameplayFigure&> OnSwipePerformedEvt;
    Engine::Event<> OnGameCompletedEvt;
    /// The last collected note (nullptr when none), whether play started, whether the song was cleared.
    Engine::Event<RhythmTile::ExternalModule::NoteData*, bool, bool> OnGameEndedEvt;

    const std::string& ModuleName() const override;
    const std::vector<std::string>* ModuleRegisterList() const override;
    Engine::Task<> Init(RhythmTile::Core::RhythmCore& rhythmCore) override;
    void Shutdown() override;
    void ModuleRegister(std::string_view moduleName, const RhythmTile::Core::ModuleReference& module) override;
    void Tick(float deltaTime) override;
    void OnInstallSuccess(RhythmTile::Core::RhythmInstaller& installer) override;

    RhythmTile::Module::AudioRhythmModule* AudioRhythmModule() const;
    RhythmTile::Core::RhythmCore* RhythmCore() const { return _rhythmCore.lock().get(); }
    RhythmTile::Module::GameStateControlModule* GameStateControl() const;
    bool IsPlaying() const;
    bool CanPauseFromUI() const { return !_isReviving; }
    /// The run is being finished: pause, revives and waits do nothing any more.
    bool IsFinishing() const { return _isFinishing; }
    bool IsGameStarted() const { return _isGameStarted; }
    float CurrentTime() const;

    virtual void StartGame();
    virtual void PauseGame();
    virtual void FinishGame(bool isGameCleared);

    /// A collider tagged "Tile" entered the figure's trigger, judged by the figure.
    void OnTileContactPlayer(IGameplayFigure& player, Engine::Collider2D& tileCol, ContactSide contactSide);
    void OnTileContactPlayer(IGameplayFigure& player, IGameplayTile& tile, ContactSide contactSide);
    void OnTileExitPlayer(IGameplayFigure& player, Engine::Collider2D& tileCol);
    /// Consumes a recent swipe of the figure; a held swipe tile asks near its end.
    bool TrackTimeSwipeCache(IGameplayFigure& player);
    /// The per-frame drag of one figure, world units.
    virtual void OnTouchMove(IGameplayFigure& player, glm::vec3 dir);

    /// A collider tagged "Tile" entered the bottom sensor.
    virtual void OnTileContactBottom(Engine::Collider2D& tileCol);
    void OnTileContactBottom(IGameplayTile& tile);
    void OnTileWrong(IGameplayTile& tile);
    /// Resumption after the pause screen or a revive: rewinds to the earliest tile on the track, then starts
    /// when `autoResume`.
    Engine::Task<> ContinueGameFromUIPause(bool autoResume);
    Engine::Task<> RewindTileBack(GameplayRef<IGameplayTile> tile);
    Engine::Task<> OnReviveAtTile(IGameplayTile* tile, std::string reviveType, bool autoResume);
    /// A declined revive ends the run.
    void CallEndGameByRevive(IGameplayTile* tile);

protected:
    virtual Engine::Task<> WaitForEndGame();
    void OnTouchSwipe(IGameplayFigure& player);
    int GetTileContactCount() const;

    std::shared_ptr<GameModeConfig> _gameModeConfig;
    RhythmTile::Core::InterfaceReference<RhythmTile::Module::GameStateControlModule> _gameStateControl;
    std::weak_ptr<RhythmTile::Core::RhythmCore> _rhythmCore;

private:
    struct Contact {
        GameplayRef<IGameplayTile> tile;
        /// The note the tile showed at contact: a tile that went back to its pool shows another or none.
        std::shared_ptr<RhythmTile::ExternalModule::NoteData> note;
        bool Ended() const;
    };
    struct FigureContacts {
        GameplayRef<IGameplayFigure> figure;
        std::vector<Contact> tiles;  ///< insertion order
        std::optional<double> swipeTime;
    };

    bool AnounceContact(IGameplayFigure& player, IGameplayTile& tile, ContactAction action, ContactSide side);
    FigureContacts& EntryOf(IGameplayFigure& player);
    FigureContacts* FindEntry(IGameplayFigure& player);
    float SwipeThresholdTime() const;
    Engine::Task<> RewindTime(float from, float to, Engine::CancellationToken token);

    CoreLoopContextFlow* _coreLoopContextFlow;
    RhythmTile::Core::InterfaceReference<ITileBoard> _themeViewModule;
    RhythmTile::Core::InterfaceReference<PlayerInputModule> _playerInputModule;
    RhythmTile::Core::InterfaceReference<RhythmTile::Module::AudioRhythmModule> _audioRhythmModule;
    int _tileIndexCollected = 0;
    bool _isReviving = false;
    bool _isFinishing = false;
    bool _isGameStarted = false;
    std::vector<FigureContacts> _tileViewsContacts;
    Engine::CancellationSource _ctsRevive;
};

}  // namespace Cadenzo

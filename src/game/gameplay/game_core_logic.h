#pragma once

#include "engine/core/cancellation.h"
#include "engine/core/event.h"
#include "engine/core/life.h"
#include "game/board/board_game_logic.h"
#include "game/board/tile_contact_map.h"
#include "game/gameplay/contact_types.h"
#include "game/theme/effect_note_source.h"
#include "rhythm/core/module_bases.h"
#include "rhythm/external/note_data.h"
#include "rhythm/module/game_state.h"

#include "engine/core/life.h"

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
class PlayerController;
class PlayerInputModule;
class CoreLoopContextFlow;
class ThemeViewModule;
class TileBase;

/// The rules of the track: figure contacts become hits, drags become sideways moves or swipes, and play starts,
/// pauses, misses, rewinds for a revive and ends. Shared by every run; what it keeps for a run is reset in Init.
/// Bound to its own lifetime, so none of its waits resumes once it is gone.
class GameCoreLogic : public Engine::Lifetime,
                      public RhythmTile::Core::ModuleBeforeRhythmInitScriptableObject,
                      public RhythmTile::Core::ITickable,
                      public RhythmTile::Core::IInstallerCompletedCallback,
                      public IBoardGameLogic,
                      public IEffectGameLogic {
public:
    /// Track units before the figure's line at which a rewound tile comes down again.
    static constexpr float kDistanceRevive = 5.f;

    GameCoreLogic(std::shared_ptr<GameModeConfig> gameModeConfig, CoreLoopContextFlow* flow);
    ~GameCoreLogic() override;

    // Gameplay events.
    Engine::Event<PlayerController&, TileBase&, ContactSide> OnTileHit;
    Engine::Event<TileBase&> OnTileWrongEvt;
    Engine::Event<TileBase*> OnRewindTileBackFinished;
    /// With the rewound tile's note time, once a rewind has moved the song back to it.
    Engine::Event<float> OnRewindTimeFinishedEvt;
    Engine::Event<float>& OnRewindTimeFinished() override { return OnRewindTimeFinishedEvt; }
    /// The tile (nullptr once it is gone) and the revive type.
    Engine::Event<TileBase*, const std::string&> OnReviveAtTileEvt;
    Engine::Event<PlayerController&> OnSwipePerformedEvt;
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
    RhythmTile::Module::GameStateControlModule* GameStateControl() const override;
    bool IsPlaying() const override;
    Engine::Event<PlayerController&>& SwipePerformed() override { return OnSwipePerformedEvt; }
    bool CanPauseFromUI() const { return !_isReviving; }
    /// The run is being finished: pause, revives and waits do nothing any more.
    bool IsFinishing() const { return _isFinishing; }
    bool IsGameStarted() const { return _isGameStarted; }
    float CurrentTime() const;

    virtual void StartGame();
    virtual void PauseGame();
    virtual void FinishGame(bool isGameCleared);

    /// A collider tagged "Tile" entered the figure's trigger, judged by the figure.
    void OnTileContactPlayer(PlayerController& player, Engine::Collider2D& tileCol, ContactSide contactSide) override;
    void OnTileContactPlayer(PlayerController& player, TileBase& tile, ContactSide contactSide);
    void OnTileExitPlayer(PlayerController& player, Engine::Collider2D& tileCol) override;
    /// Consumes a recent swipe of the figure; a held swipe tile asks near its end.
    bool TrackTimeSwipeCache(PlayerController& player) override;
    /// The per-frame drag of one figure, world units.
    virtual void OnTouchMove(PlayerController& player, glm::vec3 dir);

    /// A collider tagged "Tile" entered the bottom sensor.
    void OnTileContactBottom(Engine::Collider2D& tileCol) override;
    void OnTileContactBottom(TileBase& tile);
    void OnTileWrong(TileBase& tile);
    /// Resumption after the pause screen or a revive: rewinds to the earliest tile on the track, then starts
    /// when `autoResume`.
    Engine::Task<> ContinueGameFromUIPause(bool autoResume);
    Engine::Task<> RewindTileBack(Engine::Handle<TileBase> tile);
    Engine::Task<> OnReviveAtTile(TileBase* tile, std::string reviveType, bool autoResume);
    /// A declined revive ends the run.
    void CallEndGameByRevive(TileBase* tile);

protected:
    virtual Engine::Task<> WaitForEndGame();
    void OnTouchSwipe(PlayerController& player);
    int GetTileContactCount() const;

    std::shared_ptr<GameModeConfig> _gameModeConfig;
    RhythmTile::Core::InterfaceReference<RhythmTile::Module::GameStateControlModule> _gameStateControl;
    std::weak_ptr<RhythmTile::Core::RhythmCore> _rhythmCore;

private:
    struct SwipeCache {
        Engine::Handle<PlayerController> player;
        std::optional<double> time;  ///< game time of a swipe no tile has taken yet
    };

    bool AnounceContact(PlayerController& player, TileBase& tile, ContactAction action, ContactSide side);
    std::optional<double>& SwipeTimeOf(PlayerController& player);
    float SwipeThresholdTime() const;
    Engine::Task<> RewindTime(float from, float to, Engine::CancellationToken token);

    CoreLoopContextFlow* _coreLoopContextFlow;
    RhythmTile::Core::InterfaceReference<ThemeViewModule> _themeViewModule;
    RhythmTile::Core::InterfaceReference<PlayerInputModule> _playerInputModule;
    RhythmTile::Core::InterfaceReference<RhythmTile::Module::AudioRhythmModule> _audioRhythmModule;
    int _tileIndexCollected = 0;
    bool _isReviving = false;
    bool _isFinishing = false;
    bool _isGameStarted = false;
    TileContactMap _tileViewsContacts;
    /// The copy a swipe walks, kept so that its room is reused.
    std::vector<Engine::Handle<TileBase>> _swipedTiles;
    std::vector<SwipeCache> _playerTimeSwipeCache;
    Engine::CancellationSource _ctsRevive;
};

}  // namespace Cadenzo

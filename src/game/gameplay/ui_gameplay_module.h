#pragma once

#include "engine/core/cancellation.h"
#include "engine/core/event.h"
#include "engine/scene/game_object.h"
#include "engine/ui/label.h"
#include "game/gameplay/content_info.h"
#include "game/gameplay/revive_result.h"
#include "rhythm/core/module_bases.h"
#include "rhythm/module/game_state.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Cadenzo {

class ContentLoaderModule;
class CoreLoopContextFlow;
class GameCoreLogic;
class GameMeta;
class GameModeControlModule;
class ThemeViewModule;
class TileBase;

/// The player's side of a song: score and stage texts, the start hint, the pause control, the hearts, the
/// tutorial cards, and the road after a miss (forgiven, a heart and a rewind, or the revive offer).
class UIGameplayModule final : public RhythmTile::Core::ModuleAfterRhythmInitMono,
                               public RhythmTile::Core::IInstallerCompletedCallback {
public:
    static constexpr const char* REVIVE_TYPE_TUTORIAL = "Tutorial";
    static constexpr const char* REVIVE_TYPE_FREE_ZIGZAG = "FreeZigzag";
    static constexpr const char* REVIVE_TYPE_FREE_SWIPE = "FreeSwipe";
    static constexpr const char* REVIVE_TYPE_LIFE = "Life";
    static constexpr int TUTORIAL_TILE_WRONG_COUNT = 2;
    /// How long the tutorial popup must stay closed after a card before the next start check, in seconds of the
    /// wall clock: longer than the popup's own pause before its next card.
    static constexpr double kTutorialChainSettleSeconds = 0.25;

    /// Raised at the first start of the run.
    Engine::Event<> OnSwipeTextDraggedCallback;

    // Scene data.
    CoreLoopContextFlow* _coreLoopContextFlow = nullptr;
    Engine::Handle<Engine::Label> _scoreTextMesh;
    Engine::Handle<Engine::Label> _stageTextMesh;
    Engine::Handle<Engine::GameObject> _pauseButtonObj;
    /// The board's picture under the pause control, when the board has one: it is shown and hidden with it.
    Engine::Handle<Engine::GameObject> _pauseDiscObj;
    Engine::Handle<Engine::GameObject> _handTipGroup;
    Engine::Handle<Engine::GameObject> _bottomDeath;
    float _offsetYToBottom = -0.2f;
    Engine::Handle<Engine::GameObject> _swipeTextHint;
    Engine::Handle<Engine::GameObject> _handSingle;
    Engine::Handle<Engine::GameObject> _handDual;
    /// Puts the hand hint group at a world y of the board, for a group on a screen canvas; without it the
    /// group's own world y is set.
    std::function<void(Engine::GameObject& group, float worldY)> placeHandTipGroup;
    /// The board's heart row and multiplier bar, when the scene has them.
    std::function<void(GameMeta& meta)> initHeartGroup;
    std::function<void()> initMultiplierBar;

    const std::string& ModuleName() const override;
    const std::vector<std::string>* ModuleRegisterList() const override;
    Engine::Task<> Init(RhythmTile::Core::RhythmCore& rhythmCore) override;
    void Shutdown() override;
    void ModuleRegister(std::string_view moduleName, const RhythmTile::Core::ModuleReference& module) override;
    void OnInstallSuccess(RhythmTile::Core::RhythmInstaller& installer) override;

    /// The start hint's drag.
    void OnSwipeTextDragged();
    /// The pause control. Does nothing while a miss is being settled, during a rewind, or once the run finishes.
    void PauseGame();
    /// The program goes to the background or comes back. Leaving it during play opens the pause screen, as the
    /// pause control does, so that the player returns to a held song rather than to a missed tile; the tutorial
    /// song, which has no pause control, plays on.
    void OnApplicationPause(bool paused);

    bool HasZigZagPerformed() const { return _isZigZagPerformed.has_value(); }
    bool HasSwipePerformed() const { return _isSwipePerformed.has_value(); }
    bool IsUIReady() const { return _isUIReady; }
    /// The answer of the revive offer.
    void OnReviveAnswer(const ReviveResult& result);

    static std::string StageText(int stage);
    static std::string ScoreText(float score);

private:
    void OnTileWrong(TileBase& tile);
    Engine::Task<> MissRoad(Engine::Handle<TileBase> tile);
    Engine::Task<bool> CheckTutorialRuleWrongTile(Engine::Handle<TileBase> tile);
    Engine::Task<> StartChecks();
    void OnScoreChanged(float score);
    void OnStageChanged(int stage);
    void OnGameStateChanged(RhythmTile::Module::GameState state);
    bool Finishing() const;

    RhythmTile::Core::InterfaceReference<GameCoreLogic> _gameCoreLogicRef;
    RhythmTile::Core::InterfaceReference<ContentLoaderModule> _contentLoaderModule;
    RhythmTile::Core::InterfaceReference<GameModeControlModule> _gameModeControlModule;
    RhythmTile::Core::InterfaceReference<ThemeViewModule> _themeViewModule;
    std::optional<ContentInfo> _contentInfo;
    std::optional<int> _isZigZagPerformed;
    std::optional<int> _isSwipePerformed;
    /// Ends a tutorial card's wait when the run shuts down.
    Engine::CancellationSource _tutorialCancel;
    bool _isUIReady = false;
    bool _isInRevive = false;
    /// From a miss until its road reaches a revive, the offer's answer or the end.
    bool _missUnsettled = false;
    int _revivePrice = 0;
    Engine::Handle<TileBase> _missedTile;
};

}  // namespace Cadenzo

/*
 * Turns a chosen mode into the state of the board: config values first, then visible objects,
 * figure corners and core lanes, which are read from that config. Init runs this for the session's
 * mode and keeps a weak reference to the core, which the install callback later uses to place the
 * figures' group. The view methods afterwards rely on the mode stored in the config to decide
 * whether the second figure takes part.
 */
#include "game/gameplay/game_mode_control_module.h"

#include "game/board/player_controller.h"
#include "game/board/player_movement.h"
#include "game/figure/player_view.h"
#include "game/flow/core_loop_context_flow.h"
#include "game/gameplay/align_resolution_module.h"
#include "game/gameplay/game_mode_config.h"
#include "kit/assets/transform_extensions.h"
#include "rhythm/core/rhythm_core.h"

namespace Cadenzo {

namespace {
const std::string kName = "GameModeControlModule";

void SetUpFigure(PlayerController* figure, const MapSetting& setting) {
    // A missing figure or one without movement is skipped, so a board with one figure can pass
    // null for the other.
    if (PlayerMovement* movement = figure ? figure->GetPlayerMovement() : nullptr)
        movement->SetUpConer(setting.LeftAnchor(), setting.RightAnchor());
}
}  // namespace

void ApplyModeToBoard(GameMode mode, GameModeConfig& config, AlignResolutionModule* alignment,
                      RhythmTile::Core::RhythmCore& core, PlayerController* player1, PlayerController* player2,
                      const std::vector<Engine::Handle<Engine::GameObject>>& singleGOs,
                      const std::vector<Engine::Handle<Engine::GameObject>>& duetGOs) {
    // Without an alignment module both values are 1: anchors keep their configured size and the
    // duet halves get no shift.
    const float scale = alignment ? alignment->GetScaleFactor(ScaleType::LaneScale) : 1.f;
    const float ratio = alignment ? alignment->GetFrameDisRatio() : 1.f;
    // Must come first: the corners and lanes below are computed from the scale and offsets this
    // call sets.
    config.ApplySetting(mode, scale, ratio);

    const bool duet = mode == GameMode::Duet;
    if (player1) player1->GetGameObject().SetActive(true);
    if (player2) player2->GetGameObject().SetActive(duet);
    for (const auto& object : singleGOs)
        if (object) object->SetActive(!duet);
    // Runs after the single list, so an object in both lists ends up in the duet state.
    for (const auto& object : duetGOs)
        if (object) object->SetActive(duet);
    SetUpFigureCorners(mode, config, player1, player2);
    core.Config().SetupCustomLane(duet ? config.GetDuetLane() : config.singleMapSetting.GetLanes());
}

void SetUpFigureCorners(GameMode mode, const GameModeConfig& config, PlayerController* player1,
                        PlayerController* player2) {
    if (mode == GameMode::Duet) {
        SetUpFigure(player1, config.leftMapSetting);
        SetUpFigure(player2, config.rightMapSetting);
    } else {
        // The second figure is left out here and keeps whatever corners it had.
        SetUpFigure(player1, config.singleMapSetting);
    }
}

void PlaceOnFigureLine(RhythmTile::Core::RhythmCore& core, Engine::GameObject& group) {
    GameKit::TransformExtensions::SetY(group.GetTransform(), core.Config().coner.RhythmCentroidPoint());
}

const std::string& GameModeControlModule::ModuleName() const { return kName; }

// Reads the mode last stored by ApplySetting, not the session, so it answers for the layout on the
// board; false without a config.
bool GameModeControlModule::IsDuet() const { return _gameModeConfig && _gameModeConfig->gameMode == GameMode::Duet; }

Engine::Task<> GameModeControlModule::Init(RhythmTile::Core::RhythmCore& rhythmCore) {
    _rhythmCore = rhythmCore.weak_from_this();
    // Stays Single when there is no flow or no session. The config itself is dereferenced
    // unchecked below, so it must be set before Init.
    GameMode mode = GameMode::Single;
    if (_coreLoopContextFlow && _coreLoopContextFlow->SongSessionContext())
        mode = _coreLoopContextFlow->SongSessionContext()->GetGameMode();
    ApplyModeToBoard(mode, *_gameModeConfig, _alignResolutionModule.get(), rhythmCore, player1.Get(), player2.Get(),
                     _singleGOs, _duetGOs);
    co_return;
}

void GameModeControlModule::OnInstallSuccess(RhythmTile::Core::RhythmInstaller&) {
    // Empty if Init has not run or the core is gone; the group then stays where it is.
    auto core = _rhythmCore.lock();
    if (core && _playerGroup) PlaceOnFigureLine(*core, *_playerGroup);
}

void GameModeControlModule::SetupPlayerViewToTop() {
    for (auto* figure : {player1.Get(), IsDuet() ? player2.Get() : nullptr}) {
        if (!figure) continue;
        if (PlayerView* view = figure->PlayerView()) view->SetViewToTopPlayer();
        if (PlayerMovement* movement = figure->GetPlayerMovement()) movement->SetToCenter();
    }
}

void GameModeControlModule::SetupPlayerViewToDefault() {
    // Restores the drawing only; the centring done by SetupPlayerViewToTop is not undone here.
    for (auto* figure : {player1.Get(), IsDuet() ? player2.Get() : nullptr})
        if (PlayerView* view = figure ? figure->PlayerView() : nullptr) view->SetViewToDefault();
}

}  // namespace Cadenzo

/*
 * Sets the calibration board up for single or duet play, using the same helper functions for the
 * first layout and for later resets. Init keeps the rhythm core and applies the mode,
 * OnInstallSuccess then places the figures' group, and ResetPlayer can be called after each change
 * of the value. Without a flow the mode counts as single. Both Init and ResetPlayer need
 * _gameModeConfig to be set.
 */
#include "game/calibration/touch_sensitivity_scene_mode.h"

#include "engine/graphics/camera.h"
#include "game/board/player_controller.h"
#include "game/calibration/touch_sensitivity_flow.h"
#include "game/flow/ui_camera_stack.h"
#include "game/gameplay/align_resolution_module.h"
#include "game/gameplay/game_mode_config.h"
#include "game/gameplay/game_mode_control_module.h"
#include "rhythm/core/rhythm_core.h"

namespace Cadenzo {

namespace {
const std::string kName = "TouchSensitivitySceneMode";
}  // namespace

const std::string& TouchSensitivitySceneMode::ModuleName() const { return kName; }

bool TouchSensitivitySceneMode::IsDuet() const {
    return _touchSensitivityFlow && _touchSensitivityFlow->GetGameMode() == GameMode::Duet;
}

Engine::Task<> TouchSensitivitySceneMode::Init(RhythmTile::Core::RhythmCore& rhythmCore) {
    // The screens draw over this scene, as they do over a song.
    if (Engine::Camera* camera = _gameCam.Get()) StackScreenLayerOn(*camera);
    // Kept weakly for OnInstallSuccess, which is not handed the core; the module does not keep it
    // alive.
    _rhythmCore = rhythmCore.weak_from_this();
    ApplyModeToBoard(IsDuet() ? GameMode::Duet : GameMode::Single, *_gameModeConfig, _alignResolutionModule.get(),
                     rhythmCore, player1.Get(), player2.Get(), _singleGOs, _duetGOs);
    co_return;
}

// Repeats only the corner setup, so lanes and mode objects stay as Init left them.
void TouchSensitivitySceneMode::ResetPlayer() {
    SetUpFigureCorners(IsDuet() ? GameMode::Duet : GameMode::Single, *_gameModeConfig, player1.Get(), player2.Get());
}

void TouchSensitivitySceneMode::OnInstallSuccess(RhythmTile::Core::RhythmInstaller&) {
    auto core = _rhythmCore.lock();
    if (core && _playerGroup) PlaceOnFigureLine(*core, *_playerGroup);
}

}  // namespace Cadenzo

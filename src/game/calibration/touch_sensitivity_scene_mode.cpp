#include "game/calibration/touch_sensitivity_scene_mode.h"

#include "engine/graphics/camera.h"
#include "game/board/player_controller.h"
#include "game/board/player_movement.h"
#include "game/calibration/touch_sensitivity_flow.h"
#include "game/gameplay/align_resolution_module.h"
#include "game/gameplay/game_mode_config.h"
#include "kit/views/ui_view_manager.h"
#include "rhythm/core/rhythm_core.h"

#include <algorithm>

namespace Cadenzo {

namespace {
const std::string kName = "TouchSensitivitySceneMode";

void SetUpFigure(PlayerController* figure, const MapSetting& setting) {
    if (PlayerMovement* movement = figure ? figure->GetPlayerMovement() : nullptr)
        movement->SetUpConer(setting.LeftAnchor(), setting.RightAnchor());
}
}  // namespace

const std::string& TouchSensitivitySceneMode::ModuleName() const { return kName; }

bool TouchSensitivitySceneMode::IsDuet() const {
    return _touchSensitivityFlow && _touchSensitivityFlow->GetGameMode() == GameMode::Duet;
}

Engine::Task<> TouchSensitivitySceneMode::Init(RhythmTile::Core::RhythmCore& rhythmCore) {
    // The screens draw over this scene, as they do over a song.
    auto* views = Toolkit::UIView::UIViewManager::Instance();
    if (Engine::Camera* ui = views ? views->UICamera().Get() : nullptr; ui && _gameCam) {
        ui->SetRenderType(Engine::CameraRenderType::Overlay);
        auto& stack = _gameCam->Stack();
        if (std::find(stack.begin(), stack.end(), ui) == stack.end()) stack.push_back(ui);
    }
    _rhythmCore = rhythmCore.weak_from_this();
    const bool duet = IsDuet();
    const float scale = _alignResolutionModule ? _alignResolutionModule->GetScaleFactor(ScaleType::LaneScale) : 1.f;
    const float ratio = _alignResolutionModule ? _alignResolutionModule->GetFrameDisRatio() : 1.f;
    _gameModeConfig->ApplySetting(duet ? GameMode::Duet : GameMode::Single, scale, ratio);

    if (auto* figure = player1.Get()) figure->GetGameObject().SetActive(true);
    if (auto* figure = player2.Get()) figure->GetGameObject().SetActive(duet);
    for (auto& object : _singleGOs)
        if (object) object->SetActive(!duet);
    for (auto& object : _duetGOs)
        if (object) object->SetActive(duet);
    ResetPlayer();
    rhythmCore.Config().SetupCustomLane(duet ? _gameModeConfig->GetDuetLane()
                                             : _gameModeConfig->singleMapSetting.GetLanes());
    co_return;
}

void TouchSensitivitySceneMode::ResetPlayer() {
    if (IsDuet()) {
        SetUpFigure(player1.Get(), _gameModeConfig->leftMapSetting);
        SetUpFigure(player2.Get(), _gameModeConfig->rightMapSetting);
    } else {
        SetUpFigure(player1.Get(), _gameModeConfig->singleMapSetting);
    }
}

void TouchSensitivitySceneMode::OnInstallSuccess(RhythmTile::Core::RhythmInstaller&) {
    auto core = _rhythmCore.lock();
    if (!core || !_playerGroup) return;
    glm::vec3 position = _playerGroup->GetTransform().Position();
    position.y = core->Config().coner.RhythmCentroidPoint();
    _playerGroup->GetTransform().SetPosition(position);
}

}  // namespace Cadenzo

#include "game/gameplay/game_mode_control_module.h"

#include "game/board/player_controller.h"
#include "game/board/player_movement.h"
#include "game/figure/player_view.h"
#include "game/flow/core_loop_context_flow.h"
#include "game/gameplay/align_resolution_module.h"
#include "game/gameplay/game_mode_config.h"
#include "rhythm/core/rhythm_core.h"

namespace Cadenzo {

namespace {
const std::string kName = "GameModeControlModule";

void SetUpFigure(PlayerController* figure, const MapSetting& setting) {
    if (PlayerMovement* movement = figure ? figure->GetPlayerMovement() : nullptr)
        movement->SetUpConer(setting.LeftAnchor(), setting.RightAnchor());
}
}  // namespace

const std::string& GameModeControlModule::ModuleName() const { return kName; }

bool GameModeControlModule::IsDuet() const { return _gameModeConfig && _gameModeConfig->gameMode == GameMode::Duet; }

Engine::Task<> GameModeControlModule::Init(RhythmTile::Core::RhythmCore& rhythmCore) {
    _rhythmCore = rhythmCore.weak_from_this();
    GameMode mode = GameMode::Single;
    if (_coreLoopContextFlow && _coreLoopContextFlow->SongSessionContext())
        mode = _coreLoopContextFlow->SongSessionContext()->GetGameMode();
    const float scale = _alignResolutionModule ? _alignResolutionModule->GetScaleFactor(ScaleType::LaneScale) : 1.f;
    const float ratio = _alignResolutionModule ? _alignResolutionModule->GetFrameDisRatio() : 1.f;
    _gameModeConfig->ApplySetting(mode, scale, ratio);

    const bool duet = mode == GameMode::Duet;
    if (auto* figure = player1.Get()) figure->GetGameObject().SetActive(true);
    if (auto* figure = player2.Get()) figure->GetGameObject().SetActive(duet);
    for (auto& object : _singleGOs)
        if (object) object->SetActive(!duet);
    for (auto& object : _duetGOs)
        if (object) object->SetActive(duet);

    std::vector<float> lanes;
    if (duet) {
        const MapSetting& left = _gameModeConfig->leftMapSetting;
        const MapSetting& right = _gameModeConfig->rightMapSetting;
        SetUpFigure(player1.Get(), left);
        SetUpFigure(player2.Get(), right);
        lanes = _gameModeConfig->GetDuetLane();
    } else {
        const MapSetting& single = _gameModeConfig->singleMapSetting;
        lanes = single.GetLanes();
        SetUpFigure(player1.Get(), single);
    }
    rhythmCore.Config().SetupCustomLane(std::move(lanes));
    co_return;
}

void GameModeControlModule::OnInstallSuccess(RhythmTile::Core::RhythmInstaller&) {
    auto core = _rhythmCore.lock();
    if (!core || !_playerGroup) return;
    glm::vec3 position = _playerGroup->GetTransform().Position();
    position.y = core->Config().coner.RhythmCentroidPoint();
    _playerGroup->GetTransform().SetPosition(position);
}

void GameModeControlModule::SetupPlayerViewToTop() {
    for (auto* figure : {player1.Get(), IsDuet() ? player2.Get() : nullptr}) {
        if (!figure) continue;
        if (PlayerView* view = figure->PlayerView()) view->SetViewToTopPlayer();
        if (PlayerMovement* movement = figure->GetPlayerMovement()) movement->SetToCenter();
    }
}

void GameModeControlModule::SetupPlayerViewToDefault() {
    for (auto* figure : {player1.Get(), IsDuet() ? player2.Get() : nullptr})
        if (PlayerView* view = figure ? figure->PlayerView() : nullptr) view->SetViewToDefault();
}

}  // namespace Cadenzo

#include "game/gameplay/game_mode_control_module.h"

#include "game/flow/core_loop_context_flow.h"
#include "game/gameplay/align_resolution_module.h"
#include "game/gameplay/game_mode_config.h"
#include "rhythm/core/rhythm_core.h"

namespace Cadenzo {

namespace {
const std::string kName = "GameModeControlModule";
}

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
    if (auto* object = player1Object.Get()) object->SetActive(true);
    if (auto* object = player2Object.Get()) object->SetActive(duet);
    for (auto& object : _singleGOs)
        if (object) object->SetActive(!duet);
    for (auto& object : _duetGOs)
        if (object) object->SetActive(duet);

    std::vector<float> lanes;
    if (duet) {
        const MapSetting& left = _gameModeConfig->leftMapSetting;
        const MapSetting& right = _gameModeConfig->rightMapSetting;
        if (auto* figure = player1.Get()) figure->SetUpConer(left.LeftAnchor(), left.RightAnchor());
        if (auto* figure = player2.Get()) figure->SetUpConer(right.LeftAnchor(), right.RightAnchor());
        lanes = _gameModeConfig->GetDuetLane();
    } else {
        const MapSetting& single = _gameModeConfig->singleMapSetting;
        lanes = single.GetLanes();
        if (auto* figure = player1.Get()) figure->SetUpConer(single.LeftAnchor(), single.RightAnchor());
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
        figure->SetViewToTopPlayer();
        figure->SetToCenter();
    }
}

void GameModeControlModule::SetupPlayerViewToDefault() {
    for (auto* figure : {player1.Get(), IsDuet() ? player2.Get() : nullptr})
        if (figure) figure->SetViewToDefault();
}

}  // namespace Cadenzo

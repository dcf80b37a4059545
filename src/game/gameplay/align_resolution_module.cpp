/*
 * Works out one aspect factor and the remote proportions in Init, then hands out their products
 * through GetScaleFactor. Init also writes the lane product into the core's configuration, so the
 * scales have to be loaded before that step.
 */
#include "game/gameplay/align_resolution_module.h"

#include "engine/ui/canvas.h"
#include "game/config/firebase_config.h"
#include "game/flow/core_loop_context_flow.h"
#include "rhythm/core/rhythm_core.h"

namespace Cadenzo {

namespace {
const std::string kName = "AlignResolutionModule";
}

const std::string& AlignResolutionModule::ModuleName() const { return kName; }

Engine::Task<> AlignResolutionModule::Init(RhythmTile::Core::RhythmCore& rhythmCore) {
    const glm::vec2 screen = _screenSize.x > 0 && _screenSize.y > 0 ? _screenSize : Engine::Canvas::RenderSize();
    const float screenAspect = screen.y > 0 ? screen.x / screen.y : 1.f;
    const float baseAspect = _baseResolution.y > 0 ? _baseResolution.x / _baseResolution.y : 1.f;
    // A 1080x1920 reference has aspect 0.5625; a 1536x2048 screen has 0.75, so the factor is about
    // 1.33. A height of zero counts as aspect 1 instead of dividing by it.
    _scaleFactorUniform = baseAspect > 0 ? screenAspect / baseAspect : 1.f;

    // A mode source wins over the session. With neither, the board counts as not duet.
    const bool duet = _modeSource ? _modeSource() == GameMode::Duet
                                  : _coreLoopContextFlow && _coreLoopContextFlow->SongSessionContext() &&
                                        _coreLoopContextFlow->SongSessionContext()->GetGameMode() == GameMode::Duet;
    if (const auto* remote = FirebaseConfig::Instance()) {
        const GameAspectConfig& record = duet ? remote->Data().GameBiggerConfigDual : remote->Data().GameBiggerConfig;
        _blockScale = record.blockScale;
        _laneScale = record.laneScale;
        _frameScale = record.frameScale;
        _deathZoneAdd = record.deathZoneAdd;
        _frameDisRatio = record.frameDisRatio;
    } else {
        // Neutral values: every scale type then yields the bare aspect factor.
        _blockScale = _laneScale = _frameScale = _frameDisRatio = 1;
        _deathZoneAdd = 0;
    }
    SetInited(true);
    // The same product that GetScaleFactor gives for LaneScale; change both together.
    rhythmCore.Config().coner.SetScaleLeftRightFactor(_scaleFactorUniform * _laneScale);
    co_return;
}

float AlignResolutionModule::GetScaleFactor(ScaleType scaleType) const {
    switch (scaleType) {
        case ScaleType::BlockScale:
            return _scaleFactorUniform * _blockScale;
        case ScaleType::LaneScale:
            return _scaleFactorUniform * _laneScale;
        case ScaleType::FrameScale:
            return _scaleFactorUniform * _frameScale;
        default:
            return _scaleFactorUniform;
    }
}

}  // namespace Cadenzo

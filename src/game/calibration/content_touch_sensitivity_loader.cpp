/*
 * Parses one of two built-in charts, chosen by the calibration flow's game mode, and sets its
 * notes on the rhythm core during Init. The work is done before the first suspension, so the task
 * has nothing to wait for.
 */
#include "game/calibration/content_touch_sensitivity_loader.h"

#include "game/calibration/touch_sensitivity_flow.h"
#include "rhythm/core/rhythm_core.h"
#include "rhythm/external/content_from_chart_tool.h"

namespace Cadenzo {

namespace {
const std::string kName = "ContentTouchSensitivityLoader";
}

const std::string& ContentTouchSensitivityLoader::ModuleName() const { return kName; }

Engine::Task<> ContentTouchSensitivityLoader::Init(RhythmTile::Core::RhythmCore& rhythmCore) {
    // Held weakly, so the module does not keep the core alive.
    _rhythmCore = rhythmCore.weak_from_this();
    // Without a flow the single chart is used.
    const bool duet = _touchSensitivityFlow && _touchSensitivityFlow->GetGameMode() == GameMode::Duet;
    int bpm = 0;  // the test play has no music to follow
    const auto notes =
        RhythmTile::ExternalModule::ContentFromChartTool::GetOriginNotes(duet ? _contentDuet : _contentSingle, bpm);
    auto collection = std::make_shared<RhythmTile::ExternalModule::NoteDataCollection>();
    collection->SetNotes(notes);
    rhythmCore.SetNotes(collection);
    co_return;
}

}  // namespace Cadenzo

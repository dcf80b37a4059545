/*
 * Offers test commands for a running game: hiding the tool's button, changing the render size,
 * adding to the player's profile, finishing a song and opening the ad debugger. GMMethods binds
 * names and labels to the methods of this object, and each command then looks up the services it
 * needs when it is called. If one of those lookups finds nothing, the command ends early.
 */
#include "game/gm/editor_gm_tool.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/ui/graphic.h"
#include "game/ads/ads_helper.h"
#include "game/ads/max_ad_system.h"
#include "game/flow/core_loop_context_flow.h"
#include "game/flow/resolution_tiers.h"
#include "game/gameplay/game_core_logic.h"
#include "game/gameplay/game_stats.h"
#include "game/gameplay/score_caculator_module.h"
#include "game/player/user_data_profile.h"
#include "rhythm/core/rhythm_installer.h"

namespace Cadenzo {

using GameKit::GM::GMButton;
using GameKit::GM::GMCommand;
using GameKit::GM::GMMethodOf;

// The entries are bound to this very object, so the list must not be used after the tool is gone.
std::vector<GameKit::GM::GMMethod> EditorGMTool::GMMethods() {
    return {
        GMMethodOf("DoToggleInvisibleButton", GMButton("Invisible Button"), *this,
                   &EditorGMTool::DoToggleInvisibleButton),
        GMMethodOf("UpdateScreenResolution", GMCommand("Set Resolution"), *this, &EditorGMTool::UpdateScreenResolution,
                   {{"scale", std::nullopt}}),
        GMMethodOf("ForceUpdateUserDataProfile", GMButton(), *this, &EditorGMTool::ForceUpdateUserDataProfile),
        GMMethodOf("AddStar", GMButton(), *this, &EditorGMTool::AddStar),
        GMMethodOf("AddGold", GMButton(), *this, &EditorGMTool::AddGold),
        GMMethodOf("AddSkipit", GMButton(), *this, &EditorGMTool::AddSkipit),
        GMMethodOf("ForceFinishGame", GMButton(), *this, &EditorGMTool::ForceFinishGame),
        GMMethodOf("ShowMediationDebugger", GMButton("Show MAX Debugger"), *this, &EditorGMTool::ShowMediationDebugger),
    };
}

void EditorGMTool::DoToggleShow() {
    isShowPanel = !isShowPanel;
    if (!_rectTransform) return;
    auto& rect = _rectTransform->GetTransform().EnsureRect();
    // The panel slides by moving its pivot from one side edge to the other, which shifts it by its
    // own width: a panel 300 wide moves by 300. The transform must then be invalidated for the
    // change to take effect.
    rect.pivot.x = isShowPanel ? 1.0f : 0.0f;
    _rectTransform->GetTransform().Invalidate();
}

void EditorGMTool::DoToggleInvisibleButton() {
    isInvisibleButton = !isInvisibleButton;
    if (!_btnGMTool) return;
    // The button's picture and the text on it alike, each in its own colour: the button still takes taps.
    std::vector<Engine::Graphic*> graphics;
    _btnGMTool->GetComponentsInChildren(graphics, true);
    for (Engine::Graphic* graphic : graphics) {
        Engine::Color color = graphic->GetColor();
        // Only the alpha is changed; the graphics stay active, which is what keeps the button
        // working while it cannot be seen.
        color.a = isInvisibleButton ? 0.0f : 1.0f;
        graphic->SetColor(color);
    }
}

void EditorGMTool::UpdateScreenResolution(float scale) {
    // The scale works on the current render size, not on a fixed one: 0.5 at 1080x1920 asks for
    // half of that. When no size comes back, the resolution is left as it is.
    const auto resolution = ResolutionTiers::ScaledSize(ResolutionTiers::CurrentRenderSize(), scale);
    if (!resolution) return;
    Engine::Log::Info("UpdateScreenResolution: {0}x{1}", resolution->x, resolution->y);
    ResolutionTiers::ApplyRenderSize(*resolution);
}

void EditorGMTool::ForceUpdateUserDataProfile() { UserDataProfile::Instance().ForceUpdateData(); }
void EditorGMTool::AddStar() { UserDataProfile::Instance().AddStar(1); }
void EditorGMTool::AddGold() { UserDataProfile::Instance().AddGold(10); }
void EditorGMTool::AddSkipit() { UserDataProfile::Instance().AddSkipit(2); }

void EditorGMTool::ForceFinishGame() {
    auto* scenes = Engine::SceneManager::Current();
    if (!scenes) return;
    RhythmTile::Core::RhythmInstaller* installer = nullptr;
    // Searches the loaded scenes in order and keeps the first installer found.
    for (Engine::Scene* scene : scenes->LoadedScenes())
        if (!installer) installer = scene->FindObjectOfType<RhythmTile::Core::RhythmInstaller>();
    if (!installer) return;
    // Modules are fetched by name and then checked by type; a missing module or one of another
    // type ends the command.
    auto* logic = dynamic_cast<GameCoreLogic*>(installer->GetModule("GameCoreLogic"));
    auto* scoring = dynamic_cast<ScoreCaculatorModule*>(installer->GetModule("ScoreCaculatorModule"));
    if (!logic || !scoring) return;
    // A run that is already ending keeps the figures its result screen shows.
    if (logic->IsFinishing()) return;
    CoreLoopContextFlow* flow = _coreLoopContextFlow.Get();
    SongSessionContext* session = flow ? flow->SongSessionContext() : nullptr;
    const ScoreProfile* profile = scoring->ScoreProfileInUse();
    // Everything is checked before the figures are touched, so they are not raised for a run that
    // cannot then be finished.
    if (!session || !profile) return;
    // The score is raised to the profile's maximum before the finish, so that the run ends with
    // these figures.
    session->GetGameStats().CheatStats(profile->MaxScore);
    logic->FinishGame(true);
}

void EditorGMTool::ShowMediationDebugger() {
    AdsHelper* ads = AdsHelper::Instance();
    AdsServiceBase* service = ads ? ads->AdsService() : nullptr;
    // The debugger belongs to the MAX ad system, so the cast gives null when another system is in
    // use, and the command only logs a warning.
    auto* system = service ? dynamic_cast<MAXAdSystem*>(service->GetIAdsSystem()) : nullptr;
    if (!system || !system->Mediation()) {
        Engine::Log::Warning("ShowMediationDebugger: no ad mediation service");
        return;
    }
    system->Mediation()->ShowMediationDebugger();
}

}  // namespace Cadenzo

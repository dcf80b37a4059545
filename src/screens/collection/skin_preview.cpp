/*
 * Provides the two ways a skin is previewed: a still picture looked up by path, or a skeletal
 * figure dressed in a viewer. For a figure, `ShowSkinFigure` loads the asset, fills and places the
 * viewer, then starts `SkinPreviewIdleLoop`, which feeds animations to that viewer until it is
 * gone.
 */
#include "screens/collection/skin_preview.h"

#include "engine/core/random.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "game/catalogue/player_skin_config.h"
#include "game/catalogue/skin_data.h"
#include "game/figure/player_view_spine.h"
#include "game/figure/skin_preview_loader.h"
#include "game/style/sprites.h"
#include "kit/skeleton_viewer/spine_graphic_viewer.h"

#include <algorithm>

namespace Cadenzo {

const Style::UiSprite* SkinPreview(const PlayerSkinConfig& skin) {
    const auto path = SkinData::GetPreviewPath(skin);
    if (!path) return nullptr;
    if (const auto& preview = Style::Picture(*path + "/preview"); preview.found) return &preview;
    const auto& whole = Style::Picture(*path);
    return whole.found ? &whole : nullptr;
}

bool ShowSkinFigure(const Engine::Handle<Toolkit::SpinePreviewer::SpineGraphicViewer>& viewer,
                    const PlayerSkinConfig& skin, bool& idleLoopRunning) {
    if (!viewer) return false;
    // The asset is loaded before the viewer is touched, so a failure leaves the old figure
    // standing.
    auto asset = LoadSkinPreviewAsset(skin.skinAsset);
    if (!asset) return false;
    viewer->SetFormEntry(std::move(asset));
    viewer->BuildDefault();
    const glm::vec3 scale = viewer->GetTransform().LocalScale();
    const glm::vec2 offset = skin.AnchorOffset();
    // An offset of (0, -80) in a viewer scaled to 0.5 becomes (0, -40). The position is assigned,
    // not added to, so showing another skin does not pile up offsets.
    Engine::RectOf(viewer->GetGameObject()).anchoredPosition = {offset.x * scale.x, offset.y * scale.y};
    if (!idleLoopRunning) {
        // The caller keeps this flag beside its viewer; a second call changes the figure while the
        // first loop goes on.
        idleLoopRunning = true;
        SkinPreviewIdleLoop(viewer).Forget();
    }
    return true;
}

Engine::Task<> SkinPreviewIdleLoop(Engine::Handle<Toolkit::SpinePreviewer::SpineGraphicViewer> viewer) {
    static constexpr const char* kIdle = PlayerViewSpine::ANIM_IDLE_1;
    Engine::Random& random = Engine::Random::Shared();
    // A missing animation counts as 0 s. The captured `viewer` is the coroutine's own parameter,
    // so the reference stays good across the waits.
    const auto length = [&viewer](const char* name) {
        return viewer->IsAnimationExist(name) ? viewer->GetAnimationDuration(name) : 0.f;
    };
    while (viewer) {
        float queued = 0;
        // While the viewer is hidden `queued` stays 0, and the loop merely checks again after the
        // random wait.
        if (viewer->GetGameObject().ActiveInHierarchy()) {
            const char* flourish =
                random.Range(0, 2) == 0 ? PlayerViewSpine::ANIM_IDLE_3 : PlayerViewSpine::ANIM_IDLE_4;
            viewer->AddSequenceAnim(0, flourish, false, 0);
            viewer->AddSequenceAnim(0, kIdle, true, 0);
            queued = length(flourish) + length(kIdle);
        }
        co_await Engine::DelayRealtime(std::max(random.Range(2.f, 4.f), queued));
    }
}

}  // namespace Cadenzo

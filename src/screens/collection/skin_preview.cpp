#include "screens/collection/skin_preview.h"

#include "engine/core/random.h"
#include "engine/scene/game_object.h"
#include "game/catalogue/skin_data.h"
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

Engine::Task<> SkinPreviewIdleLoop(Engine::Handle<Toolkit::SpinePreviewer::SpineGraphicViewer> viewer) {
    static constexpr const char* kIdle = "idle1";
    Engine::Random& random = Engine::Random::Shared();
    const auto length = [&viewer](const char* name) {
        return viewer->IsAnimationExist(name) ? viewer->GetAnimationDuration(name) : 0.f;
    };
    while (viewer) {
        float queued = 0;
        if (viewer->GetGameObject().ActiveInHierarchy()) {
            const char* flourish = random.Range(0, 2) == 0 ? "idle3" : "idle4";
            viewer->AddSequenceAnim(0, flourish, false, 0);
            viewer->AddSequenceAnim(0, kIdle, true, 0);
            queued = length(flourish) + length(kIdle);
        }
        co_await Engine::DelayRealtime(std::max(random.Range(2.f, 4.f), queued));
    }
}

}  // namespace Cadenzo

#include "game/board/frame_top_clip.h"

#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "game/board/ribbon_mesh_view.h"

#include <algorithm>

namespace Cadenzo {

void FrameTopClip::Start() {
    GetGameObject().GetComponentsInChildren(_sprites, true);
    std::erase_if(_sprites,
                  [](const Engine::SpriteRenderer* s) { return s->DrawMode() == Engine::SpriteDrawMode::Sliced; });
    GetGameObject().GetComponentsInChildren(_ribbons, true);
}

void FrameTopClip::LateUpdate() {
    // Only a crossing of the edge changes a sprite; the rest of the frame leaves its flag alone.
    for (Engine::SpriteRenderer* s : _sprites)
        if (const bool shown = s->GetTransform().Position().y <= topY; shown != s->Enabled()) s->SetEnabled(shown);
    // A hidden ribbon (the glow before the hold) is laid against the edge when it is shown again.
    for (RibbonMeshView* r : _ribbons)
        if (r->GetGameObject().ActiveInHierarchy()) r->SetTopY(topY);
}

}  // namespace Cadenzo

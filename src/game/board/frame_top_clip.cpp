#include "game/board/frame_top_clip.h"

#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/game_object.h"

#include <algorithm>

namespace Cadenzo {

void FrameTopClip::Start() {
    GetGameObject().GetComponentsInChildren(_sprites, true);
    std::erase_if(_sprites,
                  [](const Engine::SpriteRenderer* s) { return s->DrawMode() == Engine::SpriteDrawMode::Sliced; });
}

void FrameTopClip::LateUpdate() {
    for (Engine::SpriteRenderer* s : _sprites) s->SetEnabled(s->GetTransform().Position().y <= topY);
}

}  // namespace Cadenzo

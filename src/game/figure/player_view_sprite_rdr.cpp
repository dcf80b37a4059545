/*
 * Reads and sets the layer on the sprite's own game object; without a sprite, reading falls back
 * to the view's object and setting does nothing.
 */
#include "game/figure/player_view_sprite_rdr.h"

#include "engine/scene/game_object.h"

namespace Cadenzo {

int PlayerViewSpriteRdr::GetStartLayerIndex() {
    auto* v = _view.Get();
    return v ? v->GetGameObject().Layer() : GetGameObject().Layer();
}

void PlayerViewSpriteRdr::SetViewToLayerIndex(int layerIndex) {
    if (auto* v = _view.Get()) v->GetGameObject().SetLayer(layerIndex);
}

}  // namespace Cadenzo

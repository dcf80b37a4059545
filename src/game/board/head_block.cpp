/*
 * Scales a tile's head picture to the block scale and measures its world size on demand.
 */
#include "game/board/head_block.h"

#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/game_object.h"

namespace Cadenzo {

void HeadBlock::Init(TileBase& tile) {
    ChildTile::Init(tile);
    const float s = tile.BlockScale();
    GetTransform().SetLocalScale({s, s, 1});
}

// A sliced sprite is stretched to the renderer's own Size, so the sprite's world size serves just
// the other draw modes. A scale set after the first successful measurement is not seen; without a
// renderer nothing is kept.
glm::vec2 HeadBlock::GetBounds() {
    if (_bounds) return *_bounds;
    if (!_swipeRenderer) return {0, 0};
    const glm::vec2 local = _swipeRenderer->DrawMode() == Engine::SpriteDrawMode::Sliced
                                ? _swipeRenderer->Size()
                                : _swipeRenderer->GetSprite().WorldSize();
    const glm::vec3 scale = _swipeRenderer->GetTransform().LossyScale();
    _bounds = glm::vec2(local.x * scale.x, local.y * scale.y);
    return *_bounds;
}

void HeadBlock::SetOrderLayer(int order) {
    if (_swipeRenderer) _swipeRenderer->SetSortingOrder(order);
}

}  // namespace Cadenzo

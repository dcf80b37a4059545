#pragma once

#include "game/board/tile_base.h"

#include <glm/glm.hpp>

#include <optional>

namespace Engine {
class SpriteRenderer;
}

namespace Cadenzo {

/// The head picture of a tile.
class HeadBlock final : public ChildTile {
public:
    void SetRenderer(Engine::SpriteRenderer& renderer) { _swipeRenderer = &renderer; }
    /// Takes the tile and its block scale.
    void Init(TileBase& tile) override;
    Engine::SpriteRenderer* Renderer() const { return _swipeRenderer; }
    /// The picture's world size, measured at the first call and kept for the life of the object.
    glm::vec2 GetBounds();
    void SetOrderLayer(int order);

private:
    Engine::SpriteRenderer* _swipeRenderer = nullptr;
    std::optional<glm::vec2> _bounds;
};

}  // namespace Cadenzo

#pragma once

#include "engine/scene/component.h"
#include "game/board/board_geometry.h"

#include <vector>

namespace Engine {
class SpriteRenderer;
}

namespace Cadenzo {

class RibbonMeshView;

/// Keeps a tile's pictures hidden above the board frame's top edge, so that tiles come into sight where the frame
/// begins instead of over the score row. A curved trail's ribbons are cut along the edge. Stretched bands are left
/// alone: they are cut by their trail.
class FrameTopClip final : public Engine::Component {
public:
    /// The world height of the frame's top edge.
    float topY = BoardGeometry::Shared().frameTopY;

    /// Room for a tile's pictures is made with the tile, as its pool is filled at load, rather than when the tile
    /// first comes into play.
    FrameTopClip() {
        _sprites.reserve(16);
        _ribbons.reserve(2);
    }

protected:
    void Start() override;
    void LateUpdate() override;

private:
    std::vector<Engine::SpriteRenderer*> _sprites;
    std::vector<RibbonMeshView*> _ribbons;
};

}  // namespace Cadenzo

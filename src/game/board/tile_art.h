#pragma once

#include "engine/graphics/sprite.h"

namespace Cadenzo {

/// The outlines the board's pictures are drawn in: tile kinds differ in shape as well as in colour.
enum class TileShape { RoundSquare, Diamond, Hexagon, Star, Circle, Chevron, Capsule, Glow, Ring, Spark };

/// The board's pictures, drawn once per process from signed distances: white with a lit top, a darker base and a
/// bright rim, so that a sprite's tint gives the colour. Capsules carry nine-slice borders so that they stretch
/// along a trail with round ends.
class TileArt final {
public:
    /// `worldSize` is the picture's height in world units.
    static Engine::Sprite Get(TileShape shape, float worldSize);
};

}  // namespace Cadenzo

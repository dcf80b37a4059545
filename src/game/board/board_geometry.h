#pragma once

#include "engine/core/fields.h"

namespace Cadenzo {

/// The play field's measures in world units (the view is 10 high, y up), tuned in `BoardGeometry.json`.
struct BoardGeometry {
    /// The figure's line: the top edge of the figure's box lies on it, where a note's time meets the figure.
    float figureLineY = -2.5f;
    /// The figure's own box before scaling; it hangs below the line.
    float figureWidth = 0.7f, figureHeight = 0.4f;
    /// The judgement boxes: centred columns on the figure, taller than it, differing in width.
    float judgementHeight = 1.2f;
    float perfectPlusWidth = 0.12f;
    float perfectWidth = 0.42f;
    float greatWidth = 0.72f;
    /// The reach sensor rises this far above the line.
    float reachHeight = 2.4f;
    /// The top of the bottom sensor, below the figure and well above the window's bottom.
    float missSensorTop = -3.1f;
    float fieldWidth = 12.f;
    /// How far the camera shakes on a hit.
    float cameraShake = 0.05f;
    /// The width of trail ribbons before scaling.
    float ribbonWidth = 0.38f;
    /// The board frame's top edge: tiles come into sight below it.
    float frameTopY = 3.5f;
    /// A tile's collider before scaling.
    float tileWidth = 0.33f, tileHeight = 0.33f;

    static constexpr auto Fields() {
        using T = BoardGeometry;
        return Engine::Fields(
            Engine::Field("figureLineY", &T::figureLineY), Engine::Field("figureWidth", &T::figureWidth),
            Engine::Field("figureHeight", &T::figureHeight), Engine::Field("judgementHeight", &T::judgementHeight),
            Engine::Field("perfectPlusWidth", &T::perfectPlusWidth), Engine::Field("perfectWidth", &T::perfectWidth),
            Engine::Field("greatWidth", &T::greatWidth), Engine::Field("reachHeight", &T::reachHeight),
            Engine::Field("missSensorTop", &T::missSensorTop), Engine::Field("fieldWidth", &T::fieldWidth),
            Engine::Field("cameraShake", &T::cameraShake), Engine::Field("ribbonWidth", &T::ribbonWidth),
            Engine::Field("tileWidth", &T::tileWidth), Engine::Field("tileHeight", &T::tileHeight),
            Engine::Field("frameTopY", &T::frameTopY));
    }

    /// The shipped values from the resources, or the defaults above when the file is missing or bad (logged).
    static const BoardGeometry& Shared();
};

}  // namespace Cadenzo

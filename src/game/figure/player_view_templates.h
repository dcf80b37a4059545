#pragma once

#include "game/figure/player_skin_catalogue.h"

namespace Cadenzo {

/// Pixels of a skin's pictures per world unit: a skeleton's 200-pixel-wide picture spans the figure's 0.7-unit box.
inline constexpr float kFigurePixelsPerUnit = 200 / 0.7f;
/// World units a sprite skin's picture stands: as tall as a skeletal one (260 pixels).
inline constexpr float kFigureHeight = 260 / kFigurePixelsPerUnit;

/// The view of a skin whose pictures lie under the resource folder "PlayerAssets/<skinAsset>/": its preview asset
/// ("preview.json" and the skeleton it names, dressed in its default look) for a skeletal skin, "sprite.png" for a
/// sprite skin. The template builds an object
/// "PlayerView" under the parent and answers its view; a missing picture gives an empty view and a log line.
PlayerViewTemplate MakePlayerViewTemplate(const PlayerSkinLook& look);

}  // namespace Cadenzo

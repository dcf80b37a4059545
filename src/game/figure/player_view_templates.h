#pragma once

#include "game/figure/player_skin_catalogue.h"

namespace Cadenzo {

/// Pixels of a skin's pictures per world unit: a figure stands about one and a half units tall.
inline constexpr float kFigurePixelsPerUnit = 170;
/// World units a sprite skin's picture stands.
inline constexpr float kFigureHeight = 1.2f;

/// The view of a skin whose pictures lie under the resource folder "PlayerAssets/<skinAsset>/": its skeleton
/// ("skeleton.json") for a skeletal skin, "sprite.png" for a sprite skin. The template builds an object
/// "PlayerView" under the parent and answers its view; a missing picture gives an empty view and a log line.
PlayerViewTemplate MakePlayerViewTemplate(const PlayerSkinLook& look);

}  // namespace Cadenzo

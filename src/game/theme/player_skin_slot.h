#pragma once

#include "engine/core/task.h"
#include "game/figure/player_skin_catalogue.h"

namespace Cadenzo {

/// The run's skin: its row and the figure's view template.
class PlayerSkinSlot final {
public:
    PlayerSkinLook playerSkinConfig;
    /// Empty until loaded.
    PlayerViewTemplate playerViewAsset;

    /// Takes the catalogue's template for the skin, falling back to the default view, then waits for the end of
    /// the frame.
    Engine::Task<> LoadPlayerSkin(const IPlayerSkinCatalogue& catalogue);
};

}  // namespace Cadenzo

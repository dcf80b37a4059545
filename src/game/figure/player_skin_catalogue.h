#pragma once

#include "game/figure/player_view.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Cadenzo {

/// What the figure and the theme loader read of a skin's row.
struct PlayerSkinLook {
    std::string itemID;
    /// The folder under "PlayerAssets/" that holds the skin's pictures.
    std::string skinAsset;
    bool isSpine = true;
    bool canFlip = true;
};

/// The skins a run can dress its figure in. The skin catalogue implements it; the app plugs it into the theme
/// loader.
class IPlayerSkinCatalogue {
public:
    virtual ~IPlayerSkinCatalogue() = default;
    /// The skin with that id, or none (an empty id included).
    virtual std::optional<PlayerSkinLook> GetSkin(std::string_view itemId) const = 0;
    /// The skin every player owns.
    virtual PlayerSkinLook GetSkinDefault() const = 0;
    /// The view template of a skin; with `fallback`, the default skin's when that skin has none.
    virtual PlayerViewTemplate GetPlayerView(std::string_view itemId, bool fallback) const = 0;
};

}  // namespace Cadenzo

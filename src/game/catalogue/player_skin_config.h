#pragma once

#include "engine/core/fields.h"
#include "game/catalogue/skin_type.h"

#include <glm/vec2.hpp>

#include <string>

namespace Cadenzo {

/// One row of the skin table.
struct PlayerSkinConfig {
    std::string itemID;
    std::string itemName;
    /// Resource name of the figure, under "Players" (gameplay) and "PlayerAssets" (collection preview).
    std::string skinAsset;
    /// Preview offset: "x;y".
    std::string anchorOffset;
    bool isSpine = false;
    bool canFlip = false;
    SkinType skinType = SkinType::NC_DEFAULT;
    UnlockType unlockType = UnlockType::FREE;
    /// Coins, or videos.
    int unlockValue = 0;

    SkinType Type() const { return skinType; }
    /// `anchorOffset` read as x;y; (0, 0) with fewer than two pieces, 0 for a piece that does not parse.
    glm::vec2 AnchorOffset() const;

    static constexpr auto Fields() {
        using T = PlayerSkinConfig;
        using Engine::Field;
        return Engine::Fields(Field("itemID", &T::itemID), Field("itemName", &T::itemName),
                              Field("skinAsset", &T::skinAsset), Field("anchorOffset", &T::anchorOffset),
                              Field("isSpine", &T::isSpine), Field("canFlip", &T::canFlip),
                              Field("skinType", &T::skinType), Field("unlockType", &T::unlockType),
                              Field("unlockValue", &T::unlockValue));
    }
};

/// One row of the avatar table.
struct CollectionConfig {
    std::string itemID;
    std::string itemName;
    /// Sprite resource under "Avatars".
    std::string assetPath;
    bool isSpine = false;
    SkinType shopType = SkinType::NC_DEFAULT;
    UnlockType unlockType = UnlockType::FREE;
    int unlockValue = 0;

    SkinType Type() const { return shopType; }

    static constexpr auto Fields() {
        using T = CollectionConfig;
        using Engine::Field;
        return Engine::Fields(Field("itemID", &T::itemID), Field("itemName", &T::itemName),
                              Field("assetPath", &T::assetPath), Field("isSpine", &T::isSpine),
                              Field("shopType", &T::shopType), Field("unlockType", &T::unlockType),
                              Field("unlockValue", &T::unlockValue));
    }
};

}  // namespace Cadenzo

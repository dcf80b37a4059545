/*
 * Turns skin ids and rows into resource paths and unlock answers, on top of the rows held by the
 * item collection.
 */
#include "game/catalogue/skin_data.h"

#include "game/catalogue/resource_name.h"

#include <fmt/format.h>

namespace Cadenzo {

bool SkinData::IsSkinUnlocked(std::string_view skinId) const {
    const PlayerSkinConfig* skin = GetSkin(skinId);
    return skin && IsSkinUnlocked(*skin);
}

std::optional<std::string> SkinData::GetPlayerView(std::string_view skinId, bool fallbackToDefault) const {
    // A trace of every figure lookup, kept at the info level: at the error level it would bury real faults.
    Engine::Log::Info(fmt::format("GetPlayerView: {0} {1}", skinId, fallbackToDefault ? "True" : "False"));
    // An empty id skips the lookup. A skin that is found decides the result alone: if its asset
    // name is refused the answer is nothing, even with `fallbackToDefault`.
    if (!skinId.empty())
        if (const PlayerSkinConfig* skin = GetSkin(skinId)) return ResourceInFolder("Players", skin->skinAsset);
    if (fallbackToDefault) return GetPlayerViewDefault();
    return std::nullopt;
}

std::optional<std::string> SkinData::GetPlayerViewDefault() const {
    const PlayerSkinConfig* skin = GetSkinDefault();
    // The fixed path serves only a missing default row or an empty asset name.
    if (!skin || skin->skinAsset.empty()) return std::string(PLAYER_VIEW_DEFAULT_PATH);
    return ResourceInFolder("Players", skin->skinAsset);
}

std::optional<std::string> SkinData::GetPreviewPath(const PlayerSkinConfig& skin) {
    return ResourceInFolder("PlayerAssets", skin.skinAsset);
}

}  // namespace Cadenzo

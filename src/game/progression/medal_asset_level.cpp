/*
 * Loads the medal and tag picture paths from a JSON resource and looks them up by medal count or
 * difficulty. Lookups answer nothing instead of failing when no picture fits, so an asset with
 * empty lists works too.
 */
#include "game/progression/medal_asset_level.h"

#include "engine/core/log.h"
#include "engine/platform/resources.h"
#include "kit/saves/save_json.h"

namespace Cadenzo {
namespace {

std::optional<std::string> At(const std::vector<std::string>& list, int index) {
    if (index < 0 || index >= int(list.size())) return std::nullopt;
    return list[std::size_t(index)];
}

}  // namespace

std::shared_ptr<const MedalAssetLevel> MedalAssetLevel::FromResources() {
    auto asset = std::make_shared<MedalAssetLevel>();
    const auto text = Engine::Resources::LoadText("MedalAssetLevel");
    const auto json = text ? Engine::Json::TryParse(*text) : std::nullopt;
    // On failure a new empty asset is returned, so whatever Read may have stored before failing
    // does not get out.
    if (!json || !GameKit::SaveJson::Read(*json, *asset, Engine::JsonReadPolicy::Fresh())) {
        Engine::Log::Error("MedalAssetLevel: the medal pictures are missing or malformed");
        return std::make_shared<MedalAssetLevel>();
    }
    return asset;
}

const MedalAssetLevel& MedalAssetLevel::Shipped() {
    // Initialized on the first call only; a failed load is therefore kept as the empty asset and
    // not tried again.
    static const std::shared_ptr<const MedalAssetLevel> asset = FromResources();
    return *asset;
}

std::optional<std::string> MedalAssetLevel::GetMedalSprite(int level) const {
    for (const MedalAssetLevelData& entry : medalAssetLevelData)
        if (entry.level == level) return entry.medalSprite;
    return std::nullopt;
}

std::optional<std::string> MedalAssetLevel::GetSongDifficultyTagSprite(int difficulty) const {
    return At(songDifficultyTagSprites, difficulty);
}

std::optional<std::string> MedalAssetLevel::GetDiscoveryDifficultyTagSprite(int difficulty) const {
    // Difficulty 1 reads index 0; difficulty 0 becomes -1, which At answers with nothing.
    return At(discoveryDifficultyTagSprites, difficulty - 1);
}

}  // namespace Cadenzo

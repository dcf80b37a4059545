#pragma once

#include "engine/core/fields.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Cadenzo {

/// One medal picture: the medal count 0 to 3 (none, gold, platinum, diamond) and its sprite resource.
struct MedalAssetLevelData {
    int level = 0;
    std::string medalSprite;

    static constexpr auto Fields() {
        return Engine::Fields(Engine::Field("level", &MedalAssetLevelData::level),
                              Engine::Field("medalSprite", &MedalAssetLevelData::medalSprite));
    }
};

/// The medal and difficulty-tag pictures the song cells, discovery cells and medal popups show, as sprite resource
/// paths. A data asset that those components hold; the shipped one is the resource "MedalAssetLevel".
class MedalAssetLevel final {
public:
    std::vector<MedalAssetLevelData> medalAssetLevelData;
    /// By song difficulty value.
    std::vector<std::string> songDifficultyTagSprites;
    /// By song difficulty value minus 1.
    std::vector<std::string> discoveryDifficultyTagSprites;

    /// The shipped asset; empty lists, with an error logged, when it is missing or malformed.
    static std::shared_ptr<const MedalAssetLevel> FromResources();
    /// The shipped asset, read once.
    static const MedalAssetLevel& Shipped();

    std::optional<std::string> GetMedalSprite(int level) const;
    /// Nothing outside the list (the tutorial difficulty 20 has no tag).
    std::optional<std::string> GetSongDifficultyTagSprite(int difficulty) const;
    std::optional<std::string> GetDiscoveryDifficultyTagSprite(int difficulty) const;

    static constexpr auto Fields() {
        using T = MedalAssetLevel;
        return Engine::Fields(Engine::Field("medalAssetLevelData", &T::medalAssetLevelData),
                              Engine::Field("songDifficultyTagSprites", &T::songDifficultyTagSprites),
                              Engine::Field("discoveryDifficultyTagSprites", &T::discoveryDifficultyTagSprites));
    }
};

}  // namespace Cadenzo

#pragma once

#include "game/gameplay/game_mode.h"

#include <optional>
#include <string_view>

namespace Cadenzo {

/// What the player's statistics need of the song catalogue and of the scoring table. The catalogue side implements
/// it; the profile only reads through it.
class ISongCatalogueLookup {
public:
    virtual ~ISongCatalogueLookup() = default;

    /// The song's difficulty in that mode as the catalogue stores it (0 normal, 1 hard, 2 extreme, 20 tutorial);
    /// nullopt when the catalogue has no such song.
    virtual std::optional<int> GetDifficultyByMode(std::string_view songId, GameMode mode) const = 0;
    /// The highest score a run of that difficulty can reach; nullopt when the scoring table has no profile for it.
    virtual std::optional<int> GetMaxScore(int difficulty) const = 0;
};

}  // namespace Cadenzo

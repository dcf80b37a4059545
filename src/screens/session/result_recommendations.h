#pragma once

#include "game/catalogue/song_config.h"
#include "game/gameplay/game_mode.h"

#include <set>
#include <string>
#include <vector>

namespace Cadenzo {

class SongDataConfigAsset;

/// The songs the result screen offers next: each once, never the song just played, from a fixed order of
/// sources. After a song that was itself started from this list the player's owned, never-scored songs by the same
/// author and genre come first; otherwise every owned never-scored song, then locked songs in catalogue order.
class ResultRecommendations final {
public:
    using SongList = std::vector<const SongConfig*>;

    /// Rows after the tutorial song come from the remote `FirstRecommend`; after any other song this many.
    static constexpr int kTargetCount = 10;

    /// Builds the rows for `played` (may be null) in `mode`.
    static SongList Build(SongDataConfigAsset& catalogue, const SongConfig* played, GameMode mode, int targetCount,
                          bool fromResultList);
    /// Appends the songs of `source` whose ids are not in `added` until `result` holds `maxCount`.
    static void AddUniqueSongs(const SongList& source, SongList& result, std::set<std::string, std::less<>>& added,
                               int maxCount);
};

}  // namespace Cadenzo

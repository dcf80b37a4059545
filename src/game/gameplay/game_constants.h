#pragma once

namespace Cadenzo {

/// Numbers the game's code shares, by the part of the game they belong to.
struct GameConstants final {
    struct Tile final {
        /// The tiles' swipe offset. Not the held tiles' end threshold (`TileLong::REMAIN_THREADHOLD`, 0.4), which
        /// is a number of their own.
        static constexpr float SWIPE_OFFSET = 0.1f;
    };
};

}  // namespace Cadenzo

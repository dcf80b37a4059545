#pragma once

namespace Cadenzo {

/// The sorting layers of the play field, back to front. Tiles, trails and trail bands draw on Tile; each shown
/// tile part takes the next lower order, so a later tile draws behind earlier ones.
struct BoardSorting {
    static constexpr int Background = -20;
    static constexpr int Frame = -10;
    static constexpr int Tile = 0;
    /// Swipe markers and trail caps, above every tile body.
    static constexpr int TileMarker = 1;
    static constexpr int Effect = 5;
    /// The board's pictures that stay over the tiles and their effects: the score panel, the pause disc and the
    /// clear celebration.
    static constexpr int BoardOver = 7;
    static constexpr int Player = 10;
};

}  // namespace Cadenzo

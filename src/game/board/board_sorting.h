#pragma once

#include "engine/graphics/sorting_layers.h"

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

    /// Gives these layers their names in the engine's table of draw layers; Tile is another name of "Default".
    static void NameLayers() {
        Engine::SortingLayers::Define("Background", Background);
        Engine::SortingLayers::Define("Frame", Frame);
        Engine::SortingLayers::Define("Tile", Tile);
        Engine::SortingLayers::Define("TileMarker", TileMarker);
        Engine::SortingLayers::Define("Effect", Effect);
        Engine::SortingLayers::Define("BoardOver", BoardOver);
        Engine::SortingLayers::Define("Player", Player);
    }
};

}  // namespace Cadenzo

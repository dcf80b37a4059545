/*
 * Gives the states of a run that modules pass to one another.
 */
#pragma once

namespace RhythmTile::Module {

enum class GameState { None = 0, Inited = 1, Playing = 2, Paused = 3, End = 4 };

}  // namespace RhythmTile::Module

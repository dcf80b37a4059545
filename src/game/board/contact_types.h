#pragma once

namespace Cadenzo {

/// The judgement box a figure found a tile in. The figure never yields None: a contact outside every box is a
/// PerfectBox.
enum class ContactSide { PerfectPlusBox = 1, PerfectBox = 2, GreatBox = 3, None = 4 };

/// How a figure contacted a tile: an ordinary touch, or one that counts as an upward swipe.
enum class ContactAction { Normal = 0, Swipe = 1 };

/// The life of a tile on the board.
enum class TileState { None = 0, Inited = 1, Contacting = 2, Ended = 3 };

/// Which resolution factor of the alignment module a component applies.
enum class ScaleType { Uniform = 0, BlockScale = 1, LaneScale = 2, FrameScale = 3 };

}  // namespace Cadenzo

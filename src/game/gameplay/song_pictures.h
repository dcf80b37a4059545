#pragma once

#include <cstdint>

namespace Cadenzo {

/// Draws into textures and uploads everything a song may still show once its start hint is up: the tile pictures,
/// the glyphs of the numbers and words its screen writes, the pictures of every stage of its theme (but those the board
/// drew into its still picture), and pictures loaded but not yet shown (the figure's other faces). The song then runs
/// without a texture upload. Downloaded pictures that nothing has drawn since `since` (a texture bind count taken as
/// the song's screen came up: covers, an earlier song's theme) rest as their encoded bytes meanwhile, and come back
/// when they are drawn again.
void PrepareSongPictures(std::uint64_t since);

}  // namespace Cadenzo

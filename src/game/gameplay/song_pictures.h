#pragma once

namespace Cadenzo {

/// Draws into textures and uploads everything a song may still show once its start hint is up: the tile pictures,
/// the glyphs of the numbers and words its screen writes, and pictures loaded but not yet shown (the figure's other
/// faces). The song then runs without a texture upload.
void PrepareSongPictures();

}  // namespace Cadenzo

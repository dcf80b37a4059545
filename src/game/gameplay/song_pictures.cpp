#include "game/gameplay/song_pictures.h"

#include "engine/graphics/texture.h"
#include "engine/ui/font_glyph_source.h"
#include "game/board/tile_art.h"
#include "game/style/fonts.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Cadenzo {

void PrepareSongPictures() {
    // Tile pictures live while a tile holds them; these keep them for every later song too.
    static std::vector<std::shared_ptr<Engine::Texture>> tiles;
    if (tiles.empty())
        for (int shape = 0; shape <= static_cast<int>(TileShape::Spark); ++shape)
            if (auto texture = TileArt::Get(static_cast<TileShape>(shape), 1).texture) tiles.push_back(texture);
    static constexpr std::u32string_view kWritten =
        U"0123456789 +-x%.,:/!?'ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    for (Style::Weight weight : {Style::Weight::Regular, Style::Weight::Medium, Style::Weight::Bold})
        if (auto* source = dynamic_cast<Engine::FontGlyphSource*>(Style::Glyphs(weight).get()))
            source->PrepareDrawnSizes(kWritten);
    Engine::Texture::UploadPending();
}

}  // namespace Cadenzo

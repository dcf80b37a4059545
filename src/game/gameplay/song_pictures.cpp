#include "game/gameplay/song_pictures.h"

#include "engine/core/log.h"
#include "engine/graphics/texture.h"
#include "engine/ui/font_glyph_source.h"
#include "game/board/tile_art.h"
#include "game/style/fonts.h"
#include "game/theme/still_board_layers.h"
#include "game/theme/theme_ap_loader_module.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Cadenzo {

void PrepareSongPictures(std::uint64_t since) {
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
    // A later stage's picture may have rested since an earlier run of the same theme: it comes back now, unless
    // the board drew it into its still picture already.
    ThemeAPLoaderModule::ForEachLoadedTexture([](ThemeSlotType slot, const Engine::Texture& texture) {
        if (!StillBoardLayers::ComposesSlot(slot)) texture.Bind();
    });
    Engine::Texture::UploadPending();
    const std::size_t rested = Engine::Texture::RestUnboundSince(since);
    if (rested) Engine::Log::Info("[SongPictures] {} KiB of pictures not drawn in the song rest", rested / 1024);
}

}  // namespace Cadenzo

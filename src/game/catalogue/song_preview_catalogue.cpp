/*
 * Wraps catalogue rows as previews: a lookup copies the row at once, while its clip is loaded only
 * when the preview's loader is called.
 */
#include "game/catalogue/song_preview_catalogue.h"

#include "game/catalogue/song_config.h"
#include "game/catalogue/song_data_config_asset.h"

namespace Cadenzo {

namespace {

// Taking the pointer by value puts a share of the song in the coroutine's frame, so the song
// outlives the await even if the closure that started it is destroyed.
Engine::Task<std::shared_ptr<const Engine::AudioClip>> LoadPreview(std::shared_ptr<const SongConfig> song) {
    co_return co_await song->GetPreviewAudioClipAsync();
}

std::optional<PreviewSong> Preview(const SongConfig* song) {
    if (!song) return std::nullopt;
    return PreviewOf(*song);
}

}  // namespace

PreviewSong PreviewOf(const SongConfig& song) {
    auto kept = std::make_shared<const SongConfig>(song);
    return PreviewSong{kept->songId, [kept] { return LoadPreview(kept); }};
}

std::optional<PreviewSong> SongPreviewCatalogue::FindSong(const std::string& songId) const {
    SongDataConfigAsset* catalogue = SongDataConfigAsset::Instance();
    if (!catalogue || songId.empty()) return std::nullopt;
    return Preview(catalogue->GetSongConfig(songId));
}

std::optional<PreviewSong> SongPreviewCatalogue::FirstSong() const {
    const SongDataConfigAsset* catalogue = SongDataConfigAsset::Instance();
    return catalogue ? Preview(catalogue->GetFirstSongConfig()) : std::nullopt;
}

}  // namespace Cadenzo

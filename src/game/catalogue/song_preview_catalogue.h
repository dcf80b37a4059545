#pragma once

#include "game/sound/preview_catalogue.h"

namespace Cadenzo {

class SongConfig;

/// A preview of `song` that keeps its own copy of the song, so a catalogue refilled while the clip downloads does
/// not pull the song from under the load.
PreviewSong PreviewOf(const SongConfig& song);

/// The preview player's view of the registered song catalogue. Each lookup reads the catalogue that is registered
/// at that moment, so a catalogue refilled later is seen at once; none before one is registered.
class SongPreviewCatalogue final : public IPreviewCatalogue {
public:
    std::optional<PreviewSong> FindSong(const std::string& songId) const override;
    std::optional<PreviewSong> FirstSong() const override;
};

}  // namespace Cadenzo

#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/task.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Cadenzo {

/// A song as the preview player needs it: its id and how to fetch its looping preview clip.
struct PreviewSong {
    std::string id;
    /// Gives the preview clip, or none when the address is empty or the download fails.
    std::function<Engine::Task<std::shared_ptr<const Engine::AudioClip>>()> loadPreview;
};

/// The song catalogue as the preview player sees it; the catalogue implements it.
class IPreviewCatalogue {
public:
    virtual ~IPreviewCatalogue() = default;
    virtual std::optional<PreviewSong> FindSong(const std::string& songId) const = 0;
    /// The catalogue's first song, or none when it is empty.
    virtual std::optional<PreviewSong> FirstSong() const = 0;
};

}  // namespace Cadenzo

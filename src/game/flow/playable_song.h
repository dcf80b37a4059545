#pragma once

#include "engine/core/task.h"
#include "game/gameplay/game_mode.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class AudioClip;
}

namespace Cadenzo {

/// A song's audio and chart, as a fetch delivered them.
struct SongContent {
    /// The clip arrived and the chart text is not empty.
    bool ok = false;
    std::shared_ptr<const Engine::AudioClip> clip;
    std::string chart;
};

/// What a run needs of a catalogue song; the catalogue's song entry is plugged in behind it.
class IPlayableSong {
public:
    virtual ~IPlayableSong() = default;
    virtual const std::string& SongId() const = 0;
    virtual const std::string& SongName() const = 0;
    /// Empty when the song has none of its own.
    virtual const std::string& Skin() const = 0;
    virtual const std::string& Theme() const = 0;
    virtual const std::string& UnlockType() const = 0;
    /// 0 normal, 1 hard, 2 extreme; the tutorial difficulty counts as 0.
    virtual int DifficultyIndex(GameMode mode) const = 0;
    virtual std::string DifficultyString(GameMode mode) const = 0;
    /// Track speeds from the start and from each stage note; never empty.
    virtual std::vector<float> GetSpeedNotes(GameMode mode) const = 0;
    /// Fetches the chart of that mode and the audio.
    virtual Engine::Task<SongContent> GetContentAndClipAsync(GameMode mode) const = 0;
};

}  // namespace Cadenzo

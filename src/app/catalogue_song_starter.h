#pragma once

#include "game/catalogue/song_config.h"
#include "game/flow/playable_song.h"

namespace Cadenzo {

class CoreLoopContextFlow;

/// A catalogue song as a run plays it. The catalogue keeps its rows for the life of the process.
class CataloguePlayableSong final : public IPlayableSong {
public:
    explicit CataloguePlayableSong(const SongConfig& song) : _song(&song) {}

    const std::string& SongId() const override { return _song->songId; }
    const std::string& SongName() const override { return _song->songName; }
    const std::string& Skin() const override { return _song->skin; }
    const std::string& Theme() const override { return _song->theme; }
    const std::string& UnlockType() const override { return _song->unlockType; }
    int DifficultyIndex(GameMode mode) const override { return static_cast<int>(_song->GetDifficultyByMode(mode)); }
    std::string DifficultyString(GameMode mode) const override { return _song->GetDifficultyStringByMode(mode); }
    std::vector<float> GetSpeedNotes(GameMode mode) const override { return _song->GetSpeedNotes(mode); }
    Engine::Task<SongContent> GetContentAndClipAsync(GameMode mode) const override;

private:
    const SongConfig* _song;
};

/// Lets the song cells, the result screen and the other catalogue starts begin a run through `flow`: the run's
/// analytics play type and list position, whether it came from the result's list, and whether a video paid.
void ConnectCatalogueToFlow(CoreLoopContextFlow& flow);

}  // namespace Cadenzo

#pragma once

// What the session screens' tests share: a song for a run record and the shipped song table.

#include "game/catalogue/song_data_config_asset.h"
#include "game/flow/playable_song.h"
#include "game/flow/song_session_context.h"

#include <memory>
#include <string>

namespace Cadenzo::Testing {

/// A song whose content never arrives: enough for a run record that a screen reads.
class RunSong final : public IPlayableSong {
public:
    explicit RunSong(std::string name = "Tidal Glass") : _name(std::move(name)) {}
    const std::string& SongId() const override { return _id; }
    const std::string& SongName() const override { return _name; }
    const std::string& Skin() const override { return _empty; }
    const std::string& Theme() const override { return _empty; }
    const std::string& UnlockType() const override { return _empty; }
    int DifficultyIndex(GameMode) const override { return 1; }
    std::string DifficultyString(GameMode) const override { return "hard"; }
    std::vector<float> GetSpeedNotes(GameMode) const override { return {3}; }
    Engine::Task<SongContent> GetContentAndClipAsync(GameMode) const override { co_return SongContent{}; }

private:
    std::string _id = "7", _name, _empty;
};

/// The counts, score and stars of the sample run the result screen's tests show.
inline void FillSampleRun(SongSessionContext& session) {
    GameStats& stats = session.GetGameStats();
    stats.PerfectPlus = 132;
    stats.Perfect = 21;
    stats.Great = 4;
    stats.AddScoreWithoutMul(68940);
    for (int i = 0; i < 3; ++i) session.CollectStar();
}

/// Where the shipped song table is read from offline.
inline constexpr const char* kShippedCatalogue = "/cadenzo/Configs/CZ_SongList.tsv";

}  // namespace Cadenzo::Testing

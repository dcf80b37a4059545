#pragma once

#include "game/flow/playable_song.h"

#include <memory>

namespace Cadenzo {

class SongConfig;

/// A catalogue song as a run plays it.
class CatalogueSong final : public IPlayableSong {
public:
    /// Keeps a copy of the entry: a retried table load may replace the catalogue during a run.
    explicit CatalogueSong(const SongConfig& song);
    static std::shared_ptr<const IPlayableSong> Of(const SongConfig* song) {
        return song ? std::make_shared<CatalogueSong>(*song) : nullptr;
    }

    const std::string& SongId() const override;
    const std::string& SongName() const override;
    const std::string& Skin() const override;
    const std::string& Theme() const override;
    const std::string& UnlockType() const override;
    int DifficultyIndex(GameMode mode) const override;
    std::string DifficultyString(GameMode mode) const override;
    std::vector<float> GetSpeedNotes(GameMode mode) const override;
    Engine::Task<SongContent> GetContentAndClipAsync(GameMode mode) const override;
    const SongConfig& Config() const { return *_song; }

private:
    std::shared_ptr<const SongConfig> _song;
};

}  // namespace Cadenzo

#pragma once

#include "game/flow/game_meta.h"
#include "game/flow/game_rule.h"
#include "game/flow/playable_song.h"
#include "game/gameplay/game_mode.h"
#include "game/gameplay/game_stats.h"

#include <memory>
#include <string>

namespace Cadenzo {

/// The look the player has equipped, for a song that brings none of its own.
struct EquippedLook {
    std::string skinId;
    std::string themeId;
};

/// One run of a song: which song, in which mode, under which rule, with its live statistics and meta data.
/// Made by every start of a song and kept by the flow until the next.
class SongSessionContext final {
public:
    /// Skin and theme from the song, else the equipped ones, else "" and "Default"; hearts from the remote
    /// `LifeCount`.
    SongSessionContext(std::shared_ptr<const IPlayableSong> songConfig, const EquippedLook& equipped = {});

    const std::shared_ptr<const IPlayableSong>& SongConfig() const { return _songConfig; }
    GameStats& GetGameStats() const { return *_gameStats; }
    GameMode GetGameMode() const { return _gameMode; }
    GameRule GetGameRule() const { return _gameRule; }
    GameMeta& GetGameMeta() const { return *_gameMeta; }

    void SetGameMode(GameMode mode) { _gameMode = mode; }
    void SetGameRule(GameRule rule) { _gameRule = rule; }
    /// One more star on this run's statistics.
    void CollectStar() { _gameStats->CollectStar(); }

private:
    std::shared_ptr<const IPlayableSong> _songConfig;
    std::unique_ptr<GameStats> _gameStats;
    GameMode _gameMode = GameMode::Single;
    GameRule _gameRule = GameRule::Normal;
    std::unique_ptr<GameMeta> _gameMeta;
};

}  // namespace Cadenzo

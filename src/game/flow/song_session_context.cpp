/*
 * Settles a run's skin, theme and heart count once, at construction, so that later code reads them
 * from the meta data.
 */
#include "game/flow/song_session_context.h"

#include "engine/core/log.h"
#include "game/config/firebase_config.h"

namespace Cadenzo {

SongSessionContext::SongSessionContext(std::shared_ptr<const IPlayableSong> songConfig, const EquippedLook& equipped)
    : _songConfig(std::move(songConfig)),
      _gameStats(std::make_unique<GameStats>()),
      _gameMeta(std::make_unique<GameMeta>()) {
    // Reads the member because the parameter has been moved from. An empty skin or a null song
    // falls through to the equipped look.
    std::string skin = _songConfig && !_songConfig->Skin().empty() ? _songConfig->Skin() : equipped.skinId;
    std::string theme = _songConfig && !_songConfig->Theme().empty() ? _songConfig->Theme()
                        : !equipped.themeId.empty()                  ? equipped.themeId
                                                                     : std::string("Default");
    Engine::Log::Info("skinId: {} themeId: {}", skin, theme);
    _gameMeta->SetSkinId(std::move(skin));
    _gameMeta->SetThemeId(std::move(theme));
    const auto* remote = FirebaseConfig::Instance();
    // Without a remote config the run gets 2 hearts.
    _gameMeta->SetHeartCount(remote ? remote->Data().LifeCount : 2);
}

}  // namespace Cadenzo

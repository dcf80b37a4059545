#include "game/catalogue/song_manager.h"

#include "engine/core/log.h"
#include "game/config/firebase_config.h"
#include "game/gm/gm_switch.h"

namespace Cadenzo {

Engine::Task<bool> SongManager::InitAsync() {
    Engine::Log::Info("Initializing SongManager...");
    if (!_configAssetConfig) _configAssetConfig = std::make_shared<SongDataConfigAsset>();
    SongDataConfigAsset::SetInstance(_configAssetConfig);
    std::string songUrl;
    if (FirebaseConfig* config = FirebaseConfig::Instance()) songUrl = config->Data().songUrl;
    // Kept alive by the shared pointer for as long as the fetch runs.
    std::shared_ptr<SongDataConfigAsset> asset = _configAssetConfig;
    // Without a debug location the switch changes nothing: the remote location still serves, rather than the
    // asset's own location, which is empty in the game.
    const bool isDebug = GmSwitch(&GMData::isUseSongListDebug) && !asset->debugUrl.empty();
    co_return co_await asset->FetchItemByURL(isDebug, songUrl);
}

}  // namespace Cadenzo

/*
 * Pairs the slots with song ids from the end of the list backwards, looks each id up in the
 * catalogue and hides the slots that get no song.
 */
#include "screens/social/ui_profile_recently.h"
#include "screens/social/ui_profile_recently_elm.h"

#include "engine/scene/game_object.h"
#include "game/catalogue/song_config.h"
#include "game/catalogue/song_data_config_asset.h"

namespace Cadenzo {

std::size_t UIProfileRecently::Init(const std::vector<std::string>& ids) {
    SongDataConfigAsset* catalogue = SongDataConfigAsset::Instance();
    std::size_t shown = 0;
    for (std::size_t slot = 0; slot < _uiProfileRecentlyElmList.size(); ++slot) {
        const Engine::Handle<UIProfileRecentlyElm>& elm = _uiProfileRecentlyElmList[slot];
        // With three ids, slot 0 reads index 2 and slot 2 reads index 0. The bounds test comes
        // first because the unsigned subtraction would wrap for slot 3.
        const SongConfig* song =
            catalogue && slot < ids.size() ? catalogue->GetSongConfig(ids[ids.size() - 1 - slot]) : nullptr;
        if (!elm) continue;
        // An id the catalogue does not know hides its own slot; older songs do not move up to
        // close the gap.
        elm->GetGameObject().SetActive(song != nullptr);
        if (!song) continue;
        ++shown;
        elm->Init(song);
    }
    return shown;
}

}  // namespace Cadenzo

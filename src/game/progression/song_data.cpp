#include "game/progression/song_data.h"

#include "engine/core/log.h"
#include "game/catalogue/player_profile_access.h"
#include "game/progression/game_data.h"
#include "game/progression/song_click_event.h"
#include "game/sound/game_sound.h"
#include "game/sound/sound_fx_general.h"

namespace Cadenzo {

SongData::SessionStarter& SongData::Starter() {
    static SessionStarter starter;
    return starter;
}

Engine::Task<UnlockSongResult> SongData::TryUnlockSongAsync(const SongConfig& song, GameMode mode,
                                                            std::string placement, Engine::CancellationToken token) {
    return GameData::TryToUnlockSong(song, mode, std::move(placement), std::move(token));
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): a list cell passes its field; the start may destroy the cell
void SongData::PlaySong(const SongConfig& song, GameMode mode, std::string placement, int dataIndex, bool isRW) {
    GameSound::StopBGM();
    if (SoundFXGeneral* sounds = GameSound::GeneralSFX()) sounds->PlayHomePlayButton();
    if (!Starter()) {
        Engine::Log::Warning("SongData: no song session flow is connected; " + song.songId + " does not start");
        return;
    }
    // The click is sent only for a run that did start; a start without a list position (-1) sends order 0.
    if (!Starter()(song, mode, SongPlayRequest{placement, dataIndex, isRW})) return;
    LogSongClickBySongConfig(song, mode, placement, placement, dataIndex + 1);
}

void SongData::GiftSongForFree(const std::string& songId, GameMode mode) {
    if (IPlayerProfileAccess* profile = PlayerProfileAccess::Get()) profile->BuySong(songId, mode);
}

}  // namespace Cadenzo

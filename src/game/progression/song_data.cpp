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

void SongData::PlaySong(const SongConfig& song, GameMode mode, std::string placement, int dataIndex, bool isRW) {
    GameSound::StopBGM();
    if (SoundFXGeneral* sounds = GameSound::GeneralSFX()) sounds->PlayHomePlayButton();
    LogSongClickBySongConfig(song, mode, placement, placement, dataIndex >= 0 ? dataIndex + 1 : -1);
    if (!Starter()) {
        Engine::Log::Warning("SongData: no song session flow is connected; " + song.songId + " does not start");
        return;
    }
    Starter()(song, mode, SongPlayRequest{std::move(placement), dataIndex, isRW});
}

void SongData::GiftSongForFree(const std::string& songId, GameMode mode) {
    if (IPlayerProfileAccess* profile = PlayerProfileAccess::Get()) profile->BuySong(songId, mode);
}

}  // namespace Cadenzo

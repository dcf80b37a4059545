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

namespace {

// The request is a copy: the start may destroy the cell or offer that asked for it.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void Start(const SongConfig& song, GameMode mode, SongPlayRequest request, const SongData::SessionStarter& starter) {
    GameSound::StopBGM();
    if (SoundFXGeneral* sounds = GameSound::GeneralSFX()) sounds->PlayHomePlayButton();
    if (!starter) {
        Engine::Log::Warning("SongData: no song session flow is connected; " + song.songId + " does not start");
        return;
    }
    // The click is sent only for a run that did start.
    if (!starter(song, mode, request)) return;
    LogSongClickBySongConfig(song, mode, request.placement, request.placement, request.order);
}

}  // namespace

// The texts come by value: a list cell passes its own field, and the start may destroy the cell.
void SongData::PlaySong(const SongConfig& song, GameMode mode, std::string placement, int dataIndex, bool isRW) {
    // A cell's start without a list position (-1) sends order 0.
    Start(song, mode, SongPlayRequest{std::move(placement), dataIndex + 1, isRW}, Starter());
}

void SongData::PlaySongOffList(const SongConfig& song, GameMode mode, std::string placement) {
    Start(song, mode, SongPlayRequest{std::move(placement), -1, false}, Starter());
}

void SongData::GiftSongForFree(const std::string& songId, GameMode mode) {
    if (IPlayerProfileAccess* profile = PlayerProfileAccess::Get()) profile->BuySong(songId, mode);
}

}  // namespace Cadenzo

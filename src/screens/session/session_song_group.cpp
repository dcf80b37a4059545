/*
 * Gathers the song events' values from two places: the session gives the song and the mode, and
 * the static AnalyticPlayValues give the play's origin.
 */
#include "screens/session/session_song_group.h"

#include "game/analytics/analytic_event_song.h"
#include "game/flow/playable_song.h"
#include "game/flow/song_session_context.h"
#include "game/gameplay/analytic_play_values.h"

#include <string>

namespace Cadenzo {

void SetSongFields(SongGroup& group, const IPlayableSong& song, GameMode mode) {
    group.songId = song.SongId();
    group.songName = song.SongName();
    group.songDifficulty = song.DifficultyString(mode);
    group.theme = song.Theme();
    group.songUnlockType = song.UnlockType();
}

SongGroup SessionSongGroup(const SongSessionContext& session) {
    SongGroup group;
    const GameMode mode = session.GetGameMode();
    // Without a song in the session, the song's own fields keep their defaults and the rest is
    // still filled in.
    if (const auto& song = session.SongConfig()) SetSongFields(group, *song, mode);
    group.songMode = mode == GameMode::Duet ? "Duet" : "Single";
    group.songPlayType = AnalyticPlayValues::SongPlayType;
    // An order of -1 is sent as the text NULL, and 3 as the text 3.
    group.songOrder = AnalyticPlayValues::SongOrder == -1 ? "NULL" : std::to_string(AnalyticPlayValues::SongOrder);
    group.location = AnalyticPlayValues::SongPlayType;
    group.connection = AnalyticEventSong::GetConnection();
    return group;
}

}  // namespace Cadenzo

#pragma once

#include "engine/core/cancellation.h"
#include "engine/core/task.h"
#include "game/catalogue/song_config.h"
#include "game/progression/unlock_song_result.h"

#include <functional>
#include <string>
#include <string_view>

namespace Cadenzo {

/// How a song is started: from which list or offer, its place in that list, and whether a video paid for it.
struct SongPlayRequest {
    std::string placement;
    /// The 1-based place in the list the song was started from; -1 for a start that came from no list.
    int order = -1;
    bool isRW = false;
};

/// The entry the song and discovery cells use to unlock and start a song.
class SongData final {
public:
    /// Starts the song session and sets its meta flags and the play's analytics values (the request's order); the
    /// game flow plugs it in. False when no session could be started.
    using SessionStarter = std::function<bool(const SongConfig&, GameMode, const SongPlayRequest&)>;

    static Engine::Task<UnlockSongResult> TryUnlockSongAsync(const SongConfig& song, GameMode mode,
                                                             std::string placement,
                                                             Engine::CancellationToken token = {});
    /// Stops the preview music, plays the play sound, starts the session through the plugged-in starter and, once
    /// it has started, sends "song_click" with the order `dataIndex` + 1.
    static void PlaySong(const SongConfig& song, GameMode mode, std::string placement, int dataIndex, bool isRW);
    /// The same for a song that an offer hands out rather than a list: the play and its events carry order -1
    /// ("NULL" where the order is text).
    static void PlaySongOffList(const SongConfig& song, GameMode mode, std::string placement);
    /// Gives the song for nothing: no coins, no event.
    static void GiftSongForFree(const std::string& songId, GameMode mode);

    static void SetSessionStarter(SessionStarter starter) { Starter() = std::move(starter); }

private:
    static SessionStarter& Starter();
};

}  // namespace Cadenzo

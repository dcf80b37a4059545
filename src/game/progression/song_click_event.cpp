/*
 * Builds the song and wallet values for the song click event and sends them. SongData calls this
 * after a session has started, so the wallet shows the player's standing at that moment, not
 * before the start.
 */
#include "game/progression/song_click_event.h"

#include "engine/core/enum_names.h"
#include "game/analytics/analytic_event_song.h"
#include "game/player/user_data_api.h"
#include "game/player/user_data_profile.h"
#include "game/progression/level_data.h"

#include <string>

namespace Cadenzo {

SongGroup CatalogueSongGroup(const SongConfig& song, GameMode mode, std::string_view songPlayType,
                             std::string_view location, int order) {
    SongGroup group;
    group.songId = song.songId;
    group.songName = song.songName;
    group.songDifficulty = song.GetDifficultyStringByMode(mode);
    group.theme = song.theme;
    group.songMode = Engine::EnumToString(mode);
    group.songPlayType = songPlayType;
    // Only negative orders become "NULL"; 0 is sent as "0", which SongData uses for a cell without
    // a list position.
    group.songOrder = order < 0 ? "NULL" : std::to_string(order);
    group.songUnlockType = song.unlockType;
    group.location = location;
    group.connection = AnalyticEventSong::GetConnection();
    return group;
}

WalletGroup CurrentWallet() {
    const UserDataAPI* api = UserDataAPI::Static();
    if (!api) return {};
    const UserDataProfile& profile = api->Profile();
    // The level is computed from the stars, not stored, so it reads 0 while no level table is
    // loaded, even if the star total is high.
    return {LevelData::Instance().StarToLevel(profile.TotalStar()), profile.TotalStar(), profile.Gold(),
            profile.Skipit()};
}

void LogSongClickBySongConfig(const SongConfig& song, GameMode mode, std::string_view songPlayType,
                              std::string_view location, int order) {
    AnalyticEventSong::LogSongClick(CatalogueSongGroup(song, mode, songPlayType, location, order), CurrentWallet());
}

}  // namespace Cadenzo

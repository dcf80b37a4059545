#pragma once

#include <string>

namespace Cadenzo {

/// What an ad request says about its song; the song catalogue's record fills it (id, name, unlock type).
struct AdSongInfo {
    std::string songId = "NULL";
    std::string songName = "NULL";
    std::string unlockType = "NULL";
};

/// The context of one ad request: where it was asked for, which song it concerns and what it pays for. Every text
/// holds text ("NULL" until set), so readers never test for absence. The requester builds it; the ad service keeps
/// the context of its latest show request and passes it with every ad event.
class AdContext final {
public:
    /// A new context each time, with every value "NULL".
    static AdContext Empty() { return AdContext(); }

    std::string Location = "NULL";
    AdSongInfo SongConfig;
    std::string SongPlayType = "NULL";
    /// 1-based position in decimal.
    std::string SongOrder = "NULL";
    /// "Single" or "Duet".
    std::string SongMode = "NULL";
    /// What the ad pays for; the ad position in analytics.
    std::string Reward = "NULL";
    /// Id of the avatar or skin the ad unlocks.
    std::string Metadata = "NULL";
    std::string SongSessionId = "NULL";
};

}  // namespace Cadenzo

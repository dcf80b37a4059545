#pragma once

#include <cstdint>
#include <string>

namespace Cadenzo {

/// What describes the current play to analytics; the flows and screens that start a song write them.
struct AnalyticPlayValues final {
    /// Id of the current run: a new lower-case GUID for every load of a run.
    static inline std::string SongSessionId = "NULL";
    /// Where the run came from: "tutorial", "trial", "tunebox", "replay" or a song cell's placement.
    static inline std::string SongPlayType = "home";
    /// 1-based position in the list it was started from; -1 when none.
    static inline std::int32_t SongOrder = -1;
    /// The player had never scored this song in this mode before this run (Normal runs only).
    static inline bool SongUnique = false;
};

}  // namespace Cadenzo

#pragma once

#include "engine/core/date_time.h"

#include <string>

namespace Cadenzo {

/// One row of the daily free song table: the local calendar day, the song and an optional picture.
struct DailyFreeSongItemData {
    /// The date only (00:00), local.
    Engine::DateTime DateActive;
    std::string SongId;
    std::string Thumbnail;
};

}  // namespace Cadenzo

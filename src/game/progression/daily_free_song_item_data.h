#pragma once

#include "engine/core/date_time.h"

#include <optional>
#include <string>
#include <string_view>

namespace Cadenzo {

/// One row of the daily free song table: the local calendar day, the song and an optional picture.
struct DailyFreeSongItemData {
    /// The date only (00:00), local.
    Engine::DateTime DateActive;
    std::string SongId;
    std::string Thumbnail;

    /// A sheet date: the long export form ("Mon Jun 02 2025 00:00:00 GMT+0700 (...)"), "M/d/yyyy", "yyyy-M-d",
    /// each with or without a time, or ISO 8601; read as local time.
    static std::optional<Engine::DateTime> ParseDate(std::string_view text);
};

}  // namespace Cadenzo

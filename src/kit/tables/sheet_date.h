#pragma once

#include "engine/core/date_time.h"

#include <optional>
#include <string_view>

namespace GameKit {

/// A date cell of a spreadsheet table, as local time. Trimmed, with a " GMT..." tail (any case) and what follows
/// it dropped, it is read in the exact forms a spreadsheet exports ("yyyy-MM-dd [HH:mm]", "M/d/yyyy [H:mm]",
/// "ddd MMM d yyyy [HH:mm:ss]"), else by a general reading of other common forms: numbers with "/", "-" or "."
/// ("2025/06/01", "6-1-2025", a two-digit year last windowed 1950 to 2049), a named month ("June 1, 2025"), an
/// optional weekday, which must be the date's, and an optional time with AM or PM; else as ISO 8601, a zone
/// suffix converted to local time. Anything else, an empty cell, or a date or time out of range, is none.
std::optional<Engine::DateTime> ReadSheetDate(std::string_view cell);

}  // namespace GameKit

#pragma once

#include "engine/core/date_time.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Cadenzo {

/// One ad-break campaign: its first and (inclusive, optional) last calendar day, and its icon addresses.
struct AdBreakData {
    Engine::DateTime StartDate;
    std::optional<Engine::DateTime> EndDate;
    std::vector<std::string> AdBreakAssets;

    /// `today`'s calendar date is on or after the start date and, when set, on or before the end date.
    bool IsInRange(Engine::DateTime today) const;

    /// The campaigns of an ad-break table (tab-separated, quoted cells, a header naming "Start Date", "End Date"
    /// and "Ad Break Assets" in any case and spacing). Rows whose start date does not parse add their pieces to the
    /// campaign before them. Dates are read as the sheet writes them (GameKit::ReadSheetDate).
    static std::vector<AdBreakData> Parse(std::string_view text);
    /// Icons split at line breaks, ";", "," and spaces, trimmed of quotes.
    static std::vector<std::string> SplitAssets(std::string_view text);
};

}  // namespace Cadenzo

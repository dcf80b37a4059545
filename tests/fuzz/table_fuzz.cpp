// Remote tables are untrusted text: the keyed reader, the ad-break table and the sheet dates must never crash, and
// the keyed reader must keep its promises about rows and cells.
#include "game/ads/ad_break_data.h"
#include "kit/tables/keyed_table.h"
#include "kit/tables/sheet_date.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (auto style : {GameKit::HeaderKeyStyle::LettersAndDigits, GameKit::HeaderKeyStyle::NoBlanks}) {
        const auto table = GameKit::KeyedTable::Parse(text, style);
        if (table.Rows().size() > GameKit::KeyedTable::SplitLines(text).size()) std::abort();
        for (const auto& row : table.Rows())
            for (std::string_view key : {"songid", "dateactive", "", "offer_id"}) {
                const std::string_view cell = row[key];
                if (!cell.empty() && (cell.front() == ' ' || cell.back() == ' ')) std::abort();
                (void)GameKit::KeyedTable::ParseInt(cell);
                (void)GameKit::KeyedTable::SplitList(cell, ",;");
            }
    }
    (void)Cadenzo::AdBreakData::Parse(text);
    const std::string_view line = text.substr(0, std::min<std::size_t>(text.size(), 96));
    (void)GameKit::ReadSheetDate(line);
    return 0;
}

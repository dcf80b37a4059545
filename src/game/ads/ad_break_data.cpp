/*
 * Reads a tab-separated campaign table into records and tests whether a day falls within one.
 * Parse finds columns by normalized header name, starts a campaign at a row with a readable start
 * date and feeds the other rows to the campaign before them. SplitAssets serves both kinds of row,
 * so icons are cut the same way everywhere.
 */
#include "game/ads/ad_break_data.h"

#include "engine/core/string_util.h"
#include "kit/tables/sheet_date.h"
#include "kit/tables/tiny_reader.h"

#include <cctype>
#include <map>

namespace Cadenzo {

namespace {
using Row = std::vector<std::string>;

// Drops inner spaces and lowers case, so " Start Date" becomes "startdate", the form Parse looks
// up. The casts to unsigned char keep the cctype calls defined for negative chars.
std::string NormalizeHeader(std::string_view cell) {
    std::string out;
    for (char c : Engine::Trim(cell))
        if (!std::isspace(static_cast<unsigned char>(c)))
            out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool Blank(const Row& row) {
    for (const auto& cell : row)
        if (!Engine::Trim(cell).empty()) return false;
    return true;
}

}  // namespace

std::vector<std::string> AdBreakData::SplitAssets(std::string_view text) {
    std::vector<std::string> assets;
    std::string piece;
    // Empty pieces are dropped here, so runs of separators such as ", " add no blank asset.
    auto flush = [&] {
        std::string_view p = Engine::Trim(piece);
        while (!p.empty() && p.front() == '"') p.remove_prefix(1);
        while (!p.empty() && p.back() == '"') p.remove_suffix(1);
        if (!p.empty()) assets.emplace_back(p);
        piece.clear();
    };
    for (char c : text) {
        if (c == '\n' || c == '\r' || c == ';' || c == ',' || c == ' ')
            flush();
        else
            piece += c;
    }
    flush();
    return assets;
}

std::vector<AdBreakData> AdBreakData::Parse(std::string_view text) {
    std::vector<AdBreakData> configs;
    std::vector<Row> rows = GameKit::TinyReader::Rows(text, '\t', true);
    // Blank rows go first so that rows[0] is the header even when empty lines precede it.
    std::erase_if(rows, Blank);
    if (rows.empty()) return configs;
    std::map<std::string, std::size_t> header;
    for (std::size_t i = 0; i < rows[0].size(); ++i)
        if (auto name = NormalizeHeader(rows[0][i]); !name.empty()) header[name] = i;
    // A missing column or a row shorter than the header reads as empty text.
    auto cell = [&](const Row& row, const std::string& name) -> std::string {
        auto it = header.find(name);
        if (it == header.end() || it->second >= row.size()) return {};
        return std::string(Engine::Trim(row[it->second]));
    };
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const Row& row = rows[r];
        if (auto start = GameKit::ReadSheetDate(cell(row, "startdate"))) {
            AdBreakData data{*start, GameKit::ReadSheetDate(cell(row, "enddate")),
                             SplitAssets(cell(row, "adbreakassets"))};
            // A dated row without any asset makes no campaign.
            if (!data.AdBreakAssets.empty()) configs.push_back(std::move(data));
        } else if (!configs.empty()) {
            std::string joined;
            // The line break keeps the last piece of one cell from merging with the first of the
            // next.
            for (const auto& c : row) joined += c + "\n";
            for (auto& asset : SplitAssets(joined)) configs.back().AdBreakAssets.push_back(std::move(asset));
        }
    }
    return configs;
}

bool AdBreakData::IsInRange(Engine::DateTime today) const {
    // Comparing dates without the time keeps the whole end day in range.
    const Engine::DateTime day = today.Date();
    if (day < StartDate.Date()) return false;
    return !EndDate || day <= EndDate->Date();
}

}  // namespace Cadenzo

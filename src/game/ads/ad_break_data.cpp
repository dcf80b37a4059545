#include "game/ads/ad_break_data.h"

#include "engine/core/string_util.h"
#include "kit/tables/tiny_reader.h"

#include <array>
#include <cctype>
#include <map>

namespace Cadenzo {

namespace {
using Row = std::vector<std::string>;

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

/// Reads an unsigned number of 1 to `maxDigits` digits at `pos`.
std::optional<int> Number(std::string_view text, std::size_t& pos, std::size_t maxDigits) {
    std::size_t start = pos;
    int value = 0;
    while (pos < text.size() && pos - start < maxDigits && std::isdigit(static_cast<unsigned char>(text[pos])))
        value = value * 10 + (text[pos++] - '0');
    if (pos == start) return std::nullopt;
    return value;
}

bool Expect(std::string_view text, std::size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
}

/// An optional " H:mm" or " H:mm:ss" tail.
bool TimeTail(std::string_view text, std::size_t pos, int& hour, int& minute, int& second) {
    hour = minute = second = 0;
    if (pos == text.size()) return true;
    if (!Expect(text, pos, ' ')) return false;
    auto h = Number(text, pos, 2);
    if (!h || !Expect(text, pos, ':')) return false;
    auto m = Number(text, pos, 2);
    if (!m) return false;
    hour = *h;
    minute = *m;
    if (pos < text.size()) {
        if (!Expect(text, pos, ':')) return false;
        auto s = Number(text, pos, 2);
        if (!s) return false;
        second = *s;
    }
    return pos == text.size();
}

std::optional<Engine::DateTime> Local(int y, int mo, int d, int h, int mi, int s) {
    auto date = Engine::DateTime::TryFrom(y, mo, d, h, mi, s, 0, Engine::DateTimeKind::Local);
    if (!date || h > 23 || mi > 59 || s > 59) return std::nullopt;
    return date;
}

constexpr std::array<std::string_view, 12> kMonths = {"jan", "feb", "mar", "apr", "may", "jun",
                                                      "jul", "aug", "sep", "oct", "nov", "dec"};
}  // namespace

std::optional<Engine::DateTime> AdBreakData::TryParseDate(std::string_view raw) {
    std::string_view text = Engine::Trim(raw);
    const std::string lower = Engine::ToLowerAscii(text);
    if (auto gmt = lower.find(" gmt"); gmt != std::string::npos) text = Engine::Trim(text.substr(0, gmt));
    if (text.empty()) return std::nullopt;
    int h = 0, mi = 0, s = 0;
    std::size_t pos = 0;
    // yyyy-MM-dd [HH:mm]
    if (auto y = Number(text, pos, 4); y && pos == 4 && Expect(text, pos, '-')) {
        auto mo = Number(text, pos, 2);
        if (mo && Expect(text, pos, '-'))
            if (auto d = Number(text, pos, 2); d && TimeTail(text, pos, h, mi, s)) return Local(*y, *mo, *d, h, mi, s);
        return std::nullopt;
    }
    // M/d/yyyy [H:mm]
    pos = 0;
    if (auto mo = Number(text, pos, 2); mo && Expect(text, pos, '/')) {
        auto d = Number(text, pos, 2);
        if (d && Expect(text, pos, '/'))
            if (auto y = Number(text, pos, 4); y && TimeTail(text, pos, h, mi, s)) return Local(*y, *mo, *d, h, mi, s);
        return std::nullopt;
    }
    // ddd MMM d yyyy HH:mm:ss
    const auto words = Engine::Split(text, ' ', true);
    if (words.size() >= 4 && words[0].size() == 3) {
        const std::string month = Engine::ToLowerAscii(words[1]);
        for (std::size_t m = 0; m < kMonths.size(); ++m) {
            if (month != kMonths[m]) continue;
            std::size_t p = 0;
            auto d = Number(words[2], p, 2);
            if (!d || p != words[2].size()) return std::nullopt;
            p = 0;
            auto y = Number(words[3], p, 4);
            if (!y || p != words[3].size()) return std::nullopt;
            if (words.size() >= 5) {
                const std::string tail = " " + words[4];
                if (!TimeTail(tail, 0, h, mi, s)) return std::nullopt;
            }
            return Local(*y, static_cast<int>(m) + 1, *d, h, mi, s);
        }
    }
    return std::nullopt;
}

std::vector<std::string> AdBreakData::SplitAssets(std::string_view text) {
    std::vector<std::string> assets;
    std::string piece;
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
    std::erase_if(rows, Blank);
    if (rows.empty()) return configs;
    std::map<std::string, std::size_t> header;
    for (std::size_t i = 0; i < rows[0].size(); ++i)
        if (auto name = NormalizeHeader(rows[0][i]); !name.empty()) header[name] = i;
    auto cell = [&](const Row& row, const std::string& name) -> std::string {
        auto it = header.find(name);
        if (it == header.end() || it->second >= row.size()) return {};
        return std::string(Engine::Trim(row[it->second]));
    };
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const Row& row = rows[r];
        if (auto start = TryParseDate(cell(row, "startdate"))) {
            AdBreakData data{*start, TryParseDate(cell(row, "enddate")), SplitAssets(cell(row, "adbreakassets"))};
            if (!data.AdBreakAssets.empty()) configs.push_back(std::move(data));
        } else if (!configs.empty()) {
            std::string joined;
            for (const auto& c : row) joined += c + "\n";
            for (auto& asset : SplitAssets(joined)) configs.back().AdBreakAssets.push_back(std::move(asset));
        }
    }
    return configs;
}

bool AdBreakData::IsInRange(Engine::DateTime today) const {
    const Engine::DateTime day = today.Date();
    if (day < StartDate.Date()) return false;
    return !EndDate || day <= EndDate->Date();
}

}  // namespace Cadenzo

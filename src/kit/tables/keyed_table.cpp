/*
 * Turns tab-separated text into rows whose cells are read by column name. Parse splits the lines,
 * takes the first non-blank one as the header and maps each normalised name to its column index;
 * later non-blank lines become rows. A row uses that map through a pointer to its table, so Rebind
 * has to run whenever the rows land in another table object.
 */
#include "kit/tables/keyed_table.h"

#include "engine/core/string_util.h"
#include "engine/core/text_format.h"

namespace GameKit {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::vector<std::string> Cells(std::string_view line) {
    std::vector<std::string> cells;
    for (const std::string& cell : Engine::Split(line, '\t')) cells.emplace_back(Engine::Trim(cell));
    return cells;
}

}  // namespace

// `key` is matched as given, so it must already be normalised: `itemid` can find a column,
// `ItemID` can't. An unknown column or a row too short for it gives an empty view; otherwise the
// view points into the row's own cells.
std::string_view KeyedTable::Row::operator[](std::string_view key) const {
    if (!_table) return {};
    const auto it = _table->_columns.find(std::string(key));
    if (it == _table->_columns.end() || it->second >= _cells.size()) return {};
    return _cells[it->second];
}

KeyedTable::KeyedTable(KeyedTable&& other) noexcept
    : _columns(std::move(other._columns)), _rows(std::move(other._rows)) {
    Rebind();
}

KeyedTable& KeyedTable::operator=(KeyedTable&& other) noexcept {
    _columns = std::move(other._columns);
    _rows = std::move(other._rows);
    Rebind();
    return *this;
}

void KeyedTable::Rebind() {
    for (Row& row : _rows) row._table = this;
}

std::string KeyedTable::NormaliseKey(std::string_view cell, HeaderKeyStyle style) {
    // `Item ID_2` becomes `itemid2` with LettersAndDigits and `itemid_2` otherwise.
    std::string key;
    for (char c : Engine::Trim(cell)) {
        const bool keep = style == HeaderKeyStyle::LettersAndDigits
                              ? (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')
                              : !IsBlank(c);
        if (keep) key.push_back(c);
    }
    return Engine::ToLowerAscii(key);
}

std::vector<std::string> KeyedTable::SplitList(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    // The end of the text counts as a separator, so the last piece isn't lost: `a, b;;c` split at
    // `,` and `;` gives a, b and c.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && separators.find(text[i]) == std::string_view::npos) continue;
        const std::string_view piece = Engine::Trim(text.substr(start, i - start));
        if (!piece.empty()) pieces.emplace_back(piece);
        start = i + 1;
    }
    return pieces;
}

std::vector<std::string_view> KeyedTable::SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    // The end of the text closes the last line too, so text ending in a line break yields a final
    // empty line. The views point into `text`, which has to outlive them.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != '\n' && text[i] != '\r') continue;
        lines.push_back(text.substr(start, i - start));
        // CR LF is one line end.
        if (i + 1 < text.size() && text[i] == '\r' && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    return lines;
}

std::optional<int> KeyedTable::ParseInt(std::string_view cell) { return Engine::TryParseInt(cell); }

KeyedTable KeyedTable::Parse(std::string_view text, HeaderKeyStyle style) {
    KeyedTable table;
    bool header = true;
    for (std::string_view line : SplitLines(text)) {
        if (Engine::Trim(line).empty()) continue;
        std::vector<std::string> cells = Cells(line);
        if (header) {
            header = false;
            for (std::size_t i = 0; i < cells.size(); ++i) {
                std::string key = NormaliseKey(cells[i], style);
                // A repeated name keeps its last column. A column without a name gets no key but
                // still counts in the index.
                if (!key.empty()) table._columns[std::move(key)] = i;
            }
            continue;
        }
        Row row;
        row._cells = std::move(cells);
        table._rows.push_back(std::move(row));
    }
    table.Rebind();
    return table;
}

}  // namespace GameKit

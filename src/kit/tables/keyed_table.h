#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace GameKit {

/// How a header cell becomes the key its column is looked up by. Both lower-case the result.
enum class HeaderKeyStyle {
    /// Only letters and digits stay: "Level ID" and "level_id" both give "levelid".
    LettersAndDigits,
    /// Trimmed and without white space: "Date Active" gives "dateactive", "offer_id" stays "offer_id".
    NoBlanks,
};

/// A tab-separated table whose first non-blank line names the columns, read by normalised column name rather than
/// by position. CR LF and CR end lines like LF; blank lines (empty or white space only) are skipped; cells are
/// trimmed; a column that is missing, or a cell beyond the end of its line, reads as empty text. Empty keys are
/// ignored and, of two columns with the same key, the later one wins. The level, trial, daily-free-song, offer and
/// ad-break tables are all read through this one reader.
class KeyedTable final {
public:
    class Row final {
    public:
        /// The trimmed cell of the column with that key (already normalised), or empty text.
        std::string_view operator[](std::string_view key) const;

    private:
        friend class KeyedTable;
        const KeyedTable* _table = nullptr;
        std::vector<std::string> _cells;
    };

    static KeyedTable Parse(std::string_view text, HeaderKeyStyle style);
    /// The lines of `text`: LF, CR LF and CR each end one.
    static std::vector<std::string_view> SplitLines(std::string_view text);
    static std::string NormaliseKey(std::string_view cell, HeaderKeyStyle style);
    /// Pieces of `text` between any of the `separators` characters, each trimmed; empty pieces dropped.
    static std::vector<std::string> SplitList(std::string_view text, std::string_view separators);
    /// A whole decimal integer ("12", " -3 "); "12x", "1.5" and empty text give nothing.
    static std::optional<int> ParseInt(std::string_view cell);

    KeyedTable(const KeyedTable&) = delete;
    KeyedTable& operator=(const KeyedTable&) = delete;
    KeyedTable(KeyedTable&& other) noexcept;
    KeyedTable& operator=(KeyedTable&& other) noexcept;

    /// The lines after the header, in table order.
    const std::vector<Row>& Rows() const { return _rows; }
    bool HasColumn(std::string_view key) const { return _columns.contains(std::string(key)); }

private:
    KeyedTable() = default;
    void Rebind();

    std::unordered_map<std::string, std::size_t> _columns;
    std::vector<Row> _rows;
};

}  // namespace GameKit

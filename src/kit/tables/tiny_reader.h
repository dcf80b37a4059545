#pragma once

#include "engine/core/enum_names.h"
#include "engine/core/fields.h"
#include "engine/core/text_format.h"
#include "kit/tables/record_callback.h"

#include <glm/vec3.hpp>

#include <any>
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace GameKit {

/// What the table scanner reports, in text order.
class TableSink {
public:
    virtual ~TableSink() = default;
    /// A trimmed cell of line 0.
    virtual void HeaderCell(std::string_view cell) = 0;
    /// A line after the header begins.
    virtual void BeginRecord() = 0;
    /// Cell `index` (counted from 0 across the line, empty cells included) of the current record, trimmed.
    virtual void Cell(std::size_t index, std::string_view cell) = 0;
    /// The current record ends (at its line break or at the end of the text).
    virtual void EndRecord() = 0;
};

/// Key-value lines read one pair per line as the caller advances; it cannot be rewound.
class HorizontalDataEnumerator final {
public:
    HorizontalDataEnumerator(std::string text, char delimiter) : _text(std::move(text)), _delimiter(delimiter) {}

    /// Reads the next line; false at the end of the text.
    bool MoveNext();
    /// The pair of the last line read, trimmed; either side may be empty.
    const std::pair<std::string, std::string>& Current() const { return _current; }
    /// Not supported: throws std::logic_error.
    [[noreturn]] void Reset();

private:
    std::string _text;
    char _delimiter;
    std::size_t _at = 0;
    std::pair<std::string, std::string> _current;
};

/// Turns the text of a tab-separated table into records. The first line names the columns, every later line is a
/// record, cells are divided by the separator; there is no quoting. Bad table content never raises an error: a bad
/// cell leaves its field at the record's default, and only unreadable integers ("Parse int fail: val ...") and
/// cells beyond the last column ("Songthing wrong, value out of attribute range") are logged, as warnings.
///
/// A record lists its fields once (`static constexpr auto Fields()`); a header cell is matched to the field of
/// that name, else to an alias from an optional `static constexpr auto TinyNames()` (the same kind of list, with
/// the alias as the name). Supported field kinds: std::string, int, std::int64_t, float, bool, glm::vec3,
/// enumerations, and std::vector of int, float or std::string; fields of other kinds are left alone.
class TinyReader final {
public:
    static constexpr char EndLine = '\n';

    /// The records of `content` in line order; nothing for empty text, an empty list for a header alone.
    template <Engine::Record T>
    static std::optional<std::vector<T>> Load(std::string_view content, char separateChar);

    /// One cell as a value of kind V (std::string, int, float, bool, glm::vec3 or an enumeration); an empty
    /// std::any when it gives none. An empty cell of any kind but text gives the boolean false.
    template <class V>
    static std::any GetValue(std::string_view value);

    /// Key-value lines: the key before a line's first delimiter, the value after it (further delimiters dropped);
    /// both trimmed; lines with an empty side are skipped.
    static std::vector<std::pair<std::string, std::string>> GetHorizontalData(std::string_view csv, char Delimiter);
    /// The same lines lazily, a pair for every line, empty sides included.
    static HorizontalDataEnumerator IGetHorizontalData(std::string csv, char Delimiter) {
        return HorizontalDataEnumerator(std::move(csv), Delimiter);
    }

    /// The scanner behind Load: one pass, one cell buffer. With `quotedCells`, a double quote opens and closes a
    /// quoted stretch in which separators and line breaks are text and two double quotes stand for one.
    static void Scan(std::string_view content, char separateChar, TableSink& sink, bool quotedCells = false);
    /// Every line as its trimmed cells, the header line first.
    static std::vector<std::vector<std::string>> Rows(std::string_view content, char separateChar,
                                                      bool quotedCells = false);

    // The cell rules, one per field kind; `field` is left unchanged by a bad cell.
    static void ParseCell(std::string& field, std::string_view cell) { field.assign(cell); }
    static void ParseCell(int& field, std::string_view cell);
    static void ParseCell(std::int64_t& field, std::string_view cell);
    static void ParseCell(float& field, std::string_view cell);
    static void ParseCell(bool& field, std::string_view cell);
    static void ParseCell(glm::vec3& field, std::string_view cell) { VectorParse(field, cell); }
    static void ParseCell(std::vector<int>& field, std::string_view cell);
    static void ParseCell(std::vector<float>& field, std::string_view cell);
    static void ParseCell(std::vector<std::string>& field, std::string_view cell);
    template <class E>
        requires std::is_enum_v<E>
    static void ParseCell(E& field, std::string_view cell);
    /// Kinds the reader does not support: unchanged.
    template <class M>
    static void ParseCell(M&, std::string_view) {}

    static void VectorParse(glm::vec3& field, std::string_view cell);
    /// Three ","-divided floats (a bad part gives 0); any other number of parts gives nothing.
    static std::optional<glm::vec3> GetVector3(std::string_view cell);

    static void WarnOutOfRange();
    /// A float, or the warning "Parse float fail: val " and nothing.
    static std::optional<float> ParseFloatOrWarn(std::string_view cell);

private:
    template <class T>
    using CellParser = void (*)(T&, std::string_view);

    template <class T, class List, std::size_t I>
    static void ParseInto(T& record, std::string_view cell) {
        constexpr auto field = std::get<I>(List::Get());
        ParseField(record.*(field.member), cell);
    }
    template <class M>
    static void ParseField(M& member, std::string_view cell) {
        // An empty cell is a value only for text.
        if (std::is_same_v<M, std::string> || !cell.empty()) ParseCell(member, cell);
    }

    struct FieldList {
        template <class T>
        struct Of {
            static constexpr auto Get() { return T::Fields(); }
        };
        template <class T>
        struct AliasesOf {
            static constexpr auto Get() { return T::TinyNames(); }
        };
    };

    /// The name maps (`InitField`): names and aliases to parsers, the later of two equal names winning.
    template <class T, class List>
    static void AddNames(std::map<std::string, CellParser<T>, std::less<>>& names) {
        constexpr auto list = List::Get();
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            ((names[std::string(TrimName(std::get<I>(list).name))] = &ParseInto<T, List, I>), ...);
        }(std::make_index_sequence<std::tuple_size_v<decltype(list)>>());
    }
    static std::string_view TrimName(std::string_view name);
};

template <Engine::Record T>
std::optional<std::vector<T>> TinyReader::Load(std::string_view content, char separateChar) {
    if (content.empty()) return std::nullopt;

    struct Sink final : TableSink {
        std::map<std::string, CellParser<T>, std::less<>> fields, aliases;
        std::vector<CellParser<T>> columns;
        std::vector<T> records;

        void HeaderCell(std::string_view cell) override {
            if (cell.empty()) return;  // an empty header cell takes no column
            CellParser<T> parser = nullptr;
            if (auto it = fields.find(cell); it != fields.end())
                parser = it->second;
            else if (auto alias = aliases.find(cell); alias != aliases.end())
                parser = alias->second;
            columns.push_back(parser);
        }
        void BeginRecord() override { records.emplace_back(); }
        void Cell(std::size_t index, std::string_view cell) override {
            if (index >= columns.size()) {
                WarnOutOfRange();
                return;
            }
            if (columns[index]) columns[index](records.back(), cell);
        }
        void EndRecord() override {
            if constexpr (std::is_base_of_v<IRecordCallback, T>) records.back().OnRecordDeserialize();
        }
    } sink;

    AddNames<T, FieldList::Of<T>>(sink.fields);
    if constexpr (requires { T::TinyNames(); }) AddNames<T, FieldList::AliasesOf<T>>(sink.aliases);
    Scan(content, separateChar, sink);
    return std::move(sink.records);
}

template <class E>
    requires std::is_enum_v<E>
void TinyReader::ParseCell(E& field, std::string_view cell) {
    if constexpr (Engine::NamedEnum<E>) {
        if (auto value = Engine::TryParseEnum<E>(cell)) field = *value;
    } else {
        // Enumerations without a name table read as numbers.
        if (auto number = Engine::TryParseInt64(cell)) field = E(*number);
    }
}

template <class V>
std::any TinyReader::GetValue(std::string_view value) {
    if constexpr (std::is_same_v<V, std::string>) {
        return std::string(value);
    } else {
        if (value.empty()) return false;
        if constexpr (std::is_same_v<V, int>) {
            int number = 0;
            ParseCell(number, value);
            return number;
        } else if constexpr (std::is_same_v<V, float>) {
            std::optional<float> number = ParseFloatOrWarn(value);
            return number.value_or(0.0f);
        } else if constexpr (std::is_same_v<V, bool>) {
            if (value.size() != 1) return {};
            return value == "1";
        } else if constexpr (std::is_same_v<V, glm::vec3>) {
            return GetVector3(value).value_or(glm::vec3(0));
        } else if constexpr (Engine::NamedEnum<V>) {
            if (auto parsed = Engine::TryParseEnum<V>(value)) return *parsed;
            return {};
        } else {
            return {};
        }
    }
}

}  // namespace GameKit

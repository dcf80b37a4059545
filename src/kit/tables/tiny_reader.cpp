/*
 * Walks table text once, character by character, and hands trimmed cells to a sink, which Load
 * turns into typed records and Rows into plain strings. The cell parsers convert a cell's text
 * into a field and leave a single number or boolean as it was when the text cannot be read. List
 * and vector cells share one comma splitter. Key-value lines take a separate path that does not
 * use the scanner and treats no line as a header.
 */
#include "kit/tables/tiny_reader.h"

#include "engine/core/log.h"
#include "engine/core/string_util.h"
#include "engine/core/text_format.h"

#include <stdexcept>

namespace GameKit {

namespace {

void WarnInt(std::string_view cell) { Engine::Log::Warning(std::string("Parse int fail: val ").append(cell)); }

/// Calls `part` for every piece of `cell` between commas.
template <class F>
void ForEachPart(std::string_view cell, F&& part) {
    // An empty cell still gives one call, with an empty piece, and "1,,2" gives three, so each
    // caller decides what an empty piece means.
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = cell.find(',', start);
        part(cell.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) return;
        start = comma + 1;
    }
}

/// A float cell: commas in the whole-number part are digit grouping and are dropped ("1,500.5" is 1500.5); a comma
/// after the decimal point or in the exponent leaves the cell unreadable.
std::optional<float> ParseGroupedFloat(std::string_view cell) {
    // With no point or exponent the whole cell counts as the whole-number part, so "1,500" is read
    // as 1500.
    const std::size_t end = cell.find_first_of(".eE");
    const std::string_view whole = cell.substr(0, end);
    if (whole.find(',') == std::string_view::npos) return Engine::TryParseFloat(cell);
    std::string plain;
    plain.reserve(cell.size());
    for (char c : whole)
        if (c != ',') plain += c;
    if (end != std::string_view::npos) plain.append(cell.substr(end));
    return Engine::TryParseFloat(plain);
}

}  // namespace

void TinyReader::Scan(std::string_view content, char separateChar, TableSink& sink, bool quotedCells) {
    std::string cell;
    std::size_t line = 0;
    std::size_t index = 0;
    bool recordOpen = false;
    bool quoted = false;

    const auto finishCell = [&] {
        // This view points into the shared buffer, which is cleared below, so a sink must copy
        // what it keeps. Quotes are already gone, so blanks at the edges of a quoted cell are
        // trimmed too.
        const std::string_view trimmed = Engine::Trim(cell);
        if (line == 0)
            sink.HeaderCell(trimmed);
        else
            sink.Cell(index, trimmed);
        ++index;
        cell.clear();
    };

    for (std::size_t i = 0; i < content.size(); ++i) {
        const char c = content[i];
        // A record opens at the first character of its line, so a final line break adds no empty
        // record, while a blank line in between gives one with a single empty cell.
        if (line > 0 && !recordOpen) {
            sink.BeginRecord();
            recordOpen = true;
        }
        if (quotedCells && c == '"') {
            // Inside quotes a doubled quote is one character of text and both are consumed: "a""b"
            // gives a"b.
            if (quoted && i + 1 < content.size() && content[i + 1] == '"') {
                cell.push_back('"');
                ++i;
            } else {
                quoted = !quoted;
            }
        } else if (!quoted && (c == separateChar || c == EndLine)) {
            // The cell must go out before the record ends and the line count moves: the count
            // tells header from record, and OnRecordDeserialize needs the last cell in place.
            finishCell();
            if (c == EndLine) {
                if (recordOpen) sink.EndRecord();
                recordOpen = false;
                ++line;
                index = 0;
            }
            continue;
        } else {
            cell.push_back(c);
        }
        // Flushes a last cell with nothing after it. Text that ends in a separator never gets
        // here, so no empty cell is reported after that separator.
        if (i + 1 == content.size()) finishCell();
    }
    if (recordOpen) sink.EndRecord();
}

std::vector<std::vector<std::string>> TinyReader::Rows(std::string_view content, char separateChar, bool quotedCells) {
    struct Sink final : TableSink {
        // Starts with the header's row in place, so even empty text gives one empty row.
        std::vector<std::vector<std::string>> rows{1};
        void HeaderCell(std::string_view cell) override { rows.front().emplace_back(cell); }
        void BeginRecord() override { rows.emplace_back(); }
        void Cell(std::size_t index, std::string_view cell) override {
            auto& row = rows.back();
            if (row.size() <= index) row.resize(index + 1);
            row[index].assign(cell);
        }
        void EndRecord() override {}
    } sink;
    Scan(content, separateChar, sink, quotedCells);
    return std::move(sink.rows);
}

std::string_view TinyReader::TrimName(std::string_view name) { return Engine::Trim(name); }

void TinyReader::WarnOutOfRange() { Engine::Log::Warning("Songthing wrong, value out of attribute range"); }

void TinyReader::ParseCell(int& field, std::string_view cell) {
    if (auto value = Engine::TryParseInt(cell))
        field = *value;
    else
        WarnInt(cell);
}

void TinyReader::ParseCell(std::int64_t& field, std::string_view cell) {
    if (auto value = Engine::TryParseInt64(cell))
        field = *value;
    else
        WarnInt(cell);
}

void TinyReader::ParseCell(float& field, std::string_view cell) {
    if (auto value = ParseGroupedFloat(cell)) field = *value;
}

void TinyReader::ParseCell(bool& field, std::string_view cell) {
    if (auto value = Engine::TryParseBool(cell)) field = *value;
}

void TinyReader::ParseCell(std::vector<int>& field, std::string_view cell) {
    // Unreadable parts are dropped and later ones close up: "1,x,3" gives 1 and 3. The field is
    // replaced even when no part can be read.
    std::vector<int> list;
    ForEachPart(cell, [&](std::string_view part) {
        if (auto value = Engine::TryParseInt(part)) list.push_back(*value);
    });
    field = std::move(list);
}

void TinyReader::ParseCell(std::vector<float>& field, std::string_view cell) {
    std::vector<float> list;
    ForEachPart(cell, [&](std::string_view part) {
        // Commas always divide here, so "1,500" gives 1 and 500, not 1500 as in a single float
        // cell.
        if (auto value = Engine::TryParseFloat(part)) list.push_back(*value);
    });
    field = std::move(list);
}

void TinyReader::ParseCell(std::vector<std::string>& field, std::string_view cell) {
    std::vector<std::string> list;
    ForEachPart(cell, [&](std::string_view part) {
        if (!part.empty()) list.emplace_back(part);
    });
    field = std::move(list);
}

void TinyReader::VectorParse(glm::vec3& field, std::string_view cell) {
    if (auto value = GetVector3(cell)) field = *value;
}

std::optional<glm::vec3> TinyReader::GetVector3(std::string_view cell) {
    float parts[3] = {};
    int count = 0;
    ForEachPart(cell, [&](std::string_view part) {
        // Parts past the third are counted but not stored, so "1,2,3,4" ends with a count of 4 and
        // is refused, not cut short.
        if (count < 3) parts[count] = Engine::TryParseFloat(part).value_or(0.0f);
        ++count;
    });
    if (count != 3) return std::nullopt;
    return glm::vec3(parts[0], parts[1], parts[2]);
}

std::optional<float> TinyReader::ParseFloatOrWarn(std::string_view cell) {
    auto value = Engine::TryParseFloat(cell);
    if (!value) Engine::Log::Warning(std::string("Parse float fail: val ").append(cell));
    return value;
}

std::vector<std::pair<std::string, std::string>> TinyReader::GetHorizontalData(std::string_view csv, char Delimiter) {
    std::vector<std::pair<std::string, std::string>> pairs;
    HorizontalDataEnumerator lines{std::string(csv), Delimiter};
    while (lines.MoveNext())
        if (!lines.Current().first.empty() && !lines.Current().second.empty()) pairs.push_back(lines.Current());
    return pairs;
}

bool HorizontalDataEnumerator::MoveNext() {
    if (_at >= _text.size()) return false;
    std::string key, value;
    bool inValue = false;
    for (; _at < _text.size(); ++_at) {
        const char c = _text[_at];
        if (c == TinyReader::EndLine) {
            // Steps past the line break so that the next call starts on the following line; a
            // blank line still returns true, with an empty pair.
            ++_at;
            break;
        }
        if (c == _delimiter)
            inValue = true;
        else
            (inValue ? value : key).push_back(c);
    }
    _current = {std::string(Engine::Trim(key)), std::string(Engine::Trim(value))};
    return true;
}

void HorizontalDataEnumerator::Reset() { throw std::logic_error("HorizontalDataEnumerator cannot be reset"); }

}  // namespace GameKit

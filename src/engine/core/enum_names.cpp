/*
 * Converts enumeration values to text and back, working on 64-bit integers and a name table so
 * that the same code serves different enumeration types. FormatEnum looks for an exact name, then
 * splits a flags value into named parts, and falls back to the number. ParseEnum cuts a flags list
 * at its separators and hands the pieces to ParseOne, which reads a number or looks up a name. No
 * state is kept between calls.
 */
#include "engine/core/enum_names.h"

#include <algorithm>
#include <charconv>
#include <vector>

namespace Engine::Detail {

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

bool Same(std::string_view a, std::string_view b, bool ignoreCase) {
    if (!ignoreCase) return a == b;
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}

std::optional<std::int64_t> ParseOne(std::string_view text, std::span<const EnumEntry> table, bool ignoreCase) {
    text = Trim(text);
    if (text.empty()) return std::nullopt;
    const char first = text.front();
    // A leading digit or sign commits the text to being a number, with no name lookup afterwards.
    // The whole piece must be consumed, so "12abc" is refused.
    if ((first >= '0' && first <= '9') || first == '-' || first == '+') {
        if (first == '+') text.remove_prefix(1);
        std::int64_t value;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error == std::errc() && end == text.data() + text.size()) return value;
        std::uint64_t unsignedValue;  // a flags value with the top bit set
        auto [end2, error2] = std::from_chars(text.data(), text.data() + text.size(), unsignedValue);
        // Keeps the bit pattern: 18446744073709551615 comes back as -1.
        if (error2 == std::errc() && end2 == text.data() + text.size()) return std::int64_t(unsignedValue);
        return std::nullopt;
    }
    for (const auto& entry : table)
        if (Same(entry.name, text, ignoreCase)) return entry.value;
    return std::nullopt;
}

// The value arrives widened to a signed integer; for an unsigned type, -1 prints as
// 18446744073709551615.
std::string Number(std::int64_t value, bool isSigned) {
    return isSigned ? std::to_string(value) : std::to_string(std::uint64_t(value));
}

}  // namespace

std::string FormatEnum(std::int64_t value, std::span<const EnumEntry> table, bool flags, bool isSigned) {
    for (const auto& entry : table)
        if (entry.value == value) return std::string(entry.name);
    if (!flags || value == 0) return Number(value, isSigned);
    // Largest names first, so a name for a combination wins over its parts; printed in ascending order.
    std::vector<const EnumEntry*> sorted;
    for (const auto& entry : table)
        if (entry.value != 0) sorted.push_back(&entry);
    // Compared as unsigned so that an entry with the top bit set, negative as int64, still sorts
    // first.
    std::sort(sorted.begin(), sorted.end(),
              [](auto* a, auto* b) { return std::uint64_t(a->value) > std::uint64_t(b->value); });
    std::uint64_t rest = std::uint64_t(value);
    std::vector<const EnumEntry*> used;
    for (auto* entry : sorted) {
        const std::uint64_t bits = std::uint64_t(entry->value);
        // An entry must fit wholly in the bits still left. With names for 1, 2, 3 and 4, the value
        // 7 takes 4, then 3, and nothing remains for 2 or 1.
        if ((rest & bits) == bits) {
            used.push_back(entry);
            rest &= ~bits;
        }
    }
    // A single unnamed bit makes the whole value print as a number, never as a mix.
    if (rest != 0) return Number(value, isSigned);
    std::string out;
    for (auto it = used.rbegin(); it != used.rend(); ++it) {
        if (!out.empty()) out += ", ";
        out += (*it)->name;
    }
    return out;
}

std::optional<std::int64_t> ParseEnum(std::string_view text, std::span<const EnumEntry> table, bool flags,
                                      bool ignoreCase) {
    if (!flags) return ParseOne(text, table, ignoreCase);
    std::uint64_t bits = 0;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find_first_of(",|", start);
        const auto part =
            ParseOne(text.substr(start, end == std::string_view::npos ? end : end - start), table, ignoreCase);
        // One bad piece rejects the whole list. An empty piece counts as bad, so "Free," and an
        // empty text both fail.
        if (!part) return std::nullopt;
        bits |= std::uint64_t(*part);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return std::int64_t(bits);
}

}  // namespace Engine::Detail

#include "game/online/display_name_rules.h"

#include "engine/core/string_util.h"

#include <utf8proc.h>

#include <optional>
#include <vector>

namespace Cadenzo {

namespace {

/// The code points of UTF-8 text; none when it is not well formed.
std::optional<std::vector<utf8proc_int32_t>> CodePoints(std::string_view text) {
    std::vector<utf8proc_int32_t> points;
    const auto* at = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
    utf8proc_ssize_t left = utf8proc_ssize_t(text.size());
    while (left > 0) {
        utf8proc_int32_t point = 0;
        const utf8proc_ssize_t used = utf8proc_iterate(at, left, &point);
        if (used <= 0) return std::nullopt;
        points.push_back(point);
        at += used;
        left -= used;
    }
    return points;
}

/// White space as the text input knows it: the space, line and paragraph separators, tab to carriage return and
/// the next-line control.
bool IsWhiteSpace(utf8proc_int32_t point) {
    if ((point >= 0x09 && point <= 0x0D) || point == 0x85) return true;
    const utf8proc_category_t category = utf8proc_category(point);
    return category == UTF8PROC_CATEGORY_ZS || category == UTF8PROC_CATEGORY_ZL || category == UTF8PROC_CATEGORY_ZP;
}

/// The byte length of the white space character that starts (or ends) `text`; 0 when there is none.
std::size_t LeadingWhiteSpace(std::string_view text) {
    utf8proc_int32_t point = 0;
    const utf8proc_ssize_t used =
        utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), utf8proc_ssize_t(text.size()), &point);
    return used > 0 && IsWhiteSpace(point) ? std::size_t(used) : 0;
}

std::size_t TrailingWhiteSpace(std::string_view text) {
    // A character is at most four bytes: try the shortest tail that is a whole one.
    for (std::size_t size = 1; size <= 4 && size <= text.size(); ++size) {
        const std::string_view tail = text.substr(text.size() - size);
        if ((static_cast<unsigned char>(tail.front()) & 0xC0) == 0x80) continue;  // inside a character
        return LeadingWhiteSpace(tail) == size ? size : 0;
    }
    return 0;
}

}  // namespace

std::string DisplayNameRules::Trim(std::string_view name) {
    while (std::size_t size = LeadingWhiteSpace(name)) name.remove_prefix(size);
    while (std::size_t size = TrailingWhiteSpace(name)) name.remove_suffix(size);
    return std::string(name);
}

std::size_t DisplayNameRules::Length(std::string_view name) { return Engine::Utf16Length(name); }

bool DisplayNameRules::IsSameName(std::string_view a, std::string_view b) {
    // Character by character after the simple upper-case mapping: no folding of one letter into two, no
    // composition, so "straße" and "STRASSE" stay apart while "Élan" and "éLAN" are the same.
    const auto left = CodePoints(a), right = CodePoints(b);
    if (!left || !right) return Engine::EqualsIgnoreCaseAscii(a, b);
    if (left->size() != right->size()) return false;
    for (std::size_t i = 0; i < left->size(); ++i)
        if (utf8proc_toupper((*left)[i]) != utf8proc_toupper((*right)[i])) return false;
    return true;
}

}  // namespace Cadenzo

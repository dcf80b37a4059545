/*
 * Cuts, joins and compares UTF-8 text held as plain bytes. The ASCII helpers work byte by byte and
 * ignore the locale, while validation and case folding go through utf8proc. Folding falls back to
 * the ASCII path when the library rejects the text.
 */
#include "engine/core/string_util.h"

#include <utf8proc.h>

#include <cstdlib>
#include <memory>

namespace Engine {

namespace {
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
char Lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }
}  // namespace

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

std::vector<std::string> Split(std::string_view text, std::string_view separator, bool skipEmpty) {
    std::vector<std::string> parts;
    // An empty separator would match at every start without advancing it, so the loop below would
    // not end; the text is returned whole instead.
    if (separator.empty()) {
        if (!(skipEmpty && text.empty())) parts.emplace_back(text);
        return parts;
    }
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        // For "a,,b", start goes 0, 2, 3 and the parts are "a", "" and "b". After a trailing
        // separator start equals the text's size, which substr still accepts and which gives a
        // last empty part.
        const std::string_view part = text.substr(start, end == std::string_view::npos ? end : end - start);
        if (!(skipEmpty && part.empty())) parts.emplace_back(part);
        if (end == std::string_view::npos) break;
        start = end + separator.size();
    }
    return parts;
}

std::vector<std::string> Split(std::string_view text, char separator, bool skipEmpty) {
    // The view points at the parameter, which is enough because the pieces are copied into strings
    // before the call returns.
    return Split(text, std::string_view(&separator, 1), skipEmpty);
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) out += separator;
        out += parts[i];
    }
    return out;
}

std::string ToLowerAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = Lower(c);
    return out;
}
bool EqualsIgnoreCaseAscii(std::string_view a, std::string_view b) {
    // Equal sizes also keep b[i] in range below.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

bool IsValidUtf8(std::string_view text) {
    const auto* at = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
    utf8proc_ssize_t left = utf8proc_ssize_t(text.size());
    while (left > 0) {
        utf8proc_int32_t codePoint = 0;
        const utf8proc_ssize_t used = utf8proc_iterate(at, left, &codePoint);
        // Errors come back as negative values; stopping at zero too ensures that each further
        // round makes progress.
        if (used <= 0) return false;
        at += used;
        left -= used;
    }
    return true;
}

std::size_t Utf16Length(std::string_view text) {
    std::size_t units = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte & 0xC0) == 0x80) continue;  // a continuation byte
        // Lead bytes from 0xF0 start four-byte sequences, which need a surrogate pair: "é" (C3 A9)
        // counts 1, an emoji such as F0 9F 98 80 counts 2.
        units += byte >= 0xF0 ? 2 : 1;
    }
    return units;
}

std::string CaseFold(std::string_view text) {
    utf8proc_uint8_t* folded = nullptr;
    const auto options = utf8proc_option_t(UTF8PROC_CASEFOLD | UTF8PROC_COMPOSE | UTF8PROC_STABLE);
    const utf8proc_ssize_t length = utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                                 utf8proc_ssize_t(text.size()), &folded, options);
    if (length < 0) return ToLowerAscii(text);
    // utf8proc_map allocates the result with malloc, so it must be released with free, even if
    // building the string throws.
    const std::unique_ptr<utf8proc_uint8_t, decltype(&std::free)> owner(folded, &std::free);
    return std::string(reinterpret_cast<const char*>(folded), std::size_t(length));
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a == b) return true;
    return CaseFold(a) == CaseFold(b);
}

}  // namespace Engine

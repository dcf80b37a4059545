#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Without ASCII white space (space, tab, line breaks) at either end.
std::string_view Trim(std::string_view text);

/// The pieces between separators; "a,,b" gives "a", "", "b" unless empty pieces are skipped. "" gives one piece.
std::vector<std::string> Split(std::string_view text, char separator, bool skipEmpty = false);
std::vector<std::string> Split(std::string_view text, std::string_view separator, bool skipEmpty = false);
std::string Join(const std::vector<std::string>& parts, std::string_view separator);

/// Changes A-Z / a-z only; every other byte, UTF-8 included, stays.
std::string ToLowerAscii(std::string_view text);
bool EqualsIgnoreCaseAscii(std::string_view a, std::string_view b);

/// Every byte belongs to a well-formed UTF-8 sequence (no overlong forms, surrogates or code points past U+10FFFF).
bool IsValidUtf8(std::string_view text);

/// The length of UTF-8 text in UTF-16 code units: two for a character beyond the basic plane. Bytes of a broken
/// sequence count as they start one.
std::size_t Utf16Length(std::string_view text);

/// The value of a hexadecimal digit (0-9, a-f, A-F), or -1 for any other byte.
constexpr int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

/// Unicode case folding and composition of UTF-8 text ("Straße" -> "strasse"), for comparing without case.
/// Text that is not valid UTF-8 is folded in its ASCII letters only.
std::string CaseFold(std::string_view text);
/// Equal after case folding: "ÉCOLE" and "école", genre and author names typed any way.
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

}  // namespace Engine

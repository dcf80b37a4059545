/*
 * Makes, prints and reads 128-bit identifiers held as 16 bytes in the order of their text. NewGuid
 * fills them from the shared random generator, and Parse accepts what ToString prints as well as
 * braced and unhyphenated forms.
 */
#include "engine/core/guid.h"

#include "engine/core/random.h"
#include "engine/core/string_util.h"

namespace Engine {

namespace {
constexpr char Hex[] = "0123456789abcdef";
}  // namespace

Guid Guid::NewGuid() {
    std::array<std::uint8_t, 16> bytes;
    auto& random = Random::Shared();
    for (std::size_t i = 0; i < 16; i += 8) {
        const std::uint64_t v = random.NextUInt64();
        // Taking the low byte first by shifting keeps the result independent of the machine's byte
        // order.
        for (std::size_t k = 0; k < 8; ++k) bytes[i + k] = std::uint8_t(v >> (8 * k));
    }
    bytes[6] = std::uint8_t((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = std::uint8_t((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    return Guid(bytes);
}

std::string Guid::ToString() const {
    std::string out;
    out.reserve(36);
    for (std::size_t i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) out.push_back('-');
        out.push_back(Hex[_bytes[i] >> 4]);
        out.push_back(Hex[_bytes[i] & 15]);
    }
    return out;
}

std::optional<Guid> Guid::Parse(std::string_view text) {
    // Braces are accepted only around the hyphenated form: 36 characters plus two.
    if (text.size() == 38 && text.front() == '{' && text.back() == '}') text = text.substr(1, 36);
    const bool hyphens = text.size() == 36;
    if (!hyphens && text.size() != 32) return std::nullopt;
    std::array<std::uint8_t, 16> bytes{};
    std::size_t at = 0;
    for (std::size_t i = 0; i < 16; ++i) {
        // The short circuit matters: `at` steps over a hyphen only before bytes 4, 6, 8 and 10, so
        // exactly 32 + 4 = 36 characters are read.
        if (hyphens && (i == 4 || i == 6 || i == 8 || i == 10) && text[at++] != '-') return std::nullopt;
        const int high = HexDigitValue(text[at++]);
        const int low = HexDigitValue(text[at++]);
        if (high < 0 || low < 0) return std::nullopt;
        bytes[i] = std::uint8_t(high << 4 | low);
    }
    return Guid(bytes);
}

}  // namespace Engine

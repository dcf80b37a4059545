#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Cadenzo {

/// What a typed display name must be. The check, the hint text and the input field's limit all use these bounds.
struct DisplayNameRules final {
    static constexpr std::size_t MIN_NAME_LENGTH = 2;
    static constexpr std::size_t MAX_NAME_LENGTH = 20;
    static constexpr std::string_view MESSAGE_INVALID_NAME = "Names must be between 2 and 20\ncharacters.";

    /// White space removed at both ends, Unicode spaces (no-break, ideographic, ...) included.
    static std::string Trim(std::string_view name);
    /// The length of UTF-8 text in 16-bit text units: a character beyond the basic plane counts two.
    static std::size_t Length(std::string_view name);
    /// The same name in any letter case, compared character by character.
    static bool IsSameName(std::string_view a, std::string_view b);
    static bool HasValidLength(std::string_view name) {
        std::size_t length = Length(name);
        return length >= MIN_NAME_LENGTH && length <= MAX_NAME_LENGTH;
    }
};

}  // namespace Cadenzo

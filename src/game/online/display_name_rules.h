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

    /// White space removed at both ends.
    static std::string Trim(std::string_view name);
    /// Characters (code points) of UTF-8 text.
    static std::size_t Length(std::string_view name);
    static bool HasValidLength(std::string_view name) {
        std::size_t length = Length(name);
        return length >= MIN_NAME_LENGTH && length <= MAX_NAME_LENGTH;
    }
};

}  // namespace Cadenzo

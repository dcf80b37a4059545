#pragma once

#include <string>

namespace Cadenzo {

/// The first letter of a player's name for an avatar disc: one whole UTF-8 character, "?" for no name.
inline std::string NameInitial(const std::string& name) {
    if (name.empty()) return "?";
    std::size_t length = 1;
    while (length < name.size() && (static_cast<unsigned char>(name[length]) & 0xC0) == 0x80) ++length;
    return name.substr(0, length);
}

}  // namespace Cadenzo

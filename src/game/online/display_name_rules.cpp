#include "game/online/display_name_rules.h"

namespace Cadenzo {

std::string DisplayNameRules::Trim(std::string_view name) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
    while (!name.empty() && blank(name.front())) name.remove_prefix(1);
    while (!name.empty() && blank(name.back())) name.remove_suffix(1);
    return std::string(name);
}

std::size_t DisplayNameRules::Length(std::string_view name) {
    std::size_t count = 0;
    for (unsigned char c : name)
        if ((c & 0xC0) != 0x80) ++count;  // every byte but a continuation byte starts a character
    return count;
}

}  // namespace Cadenzo

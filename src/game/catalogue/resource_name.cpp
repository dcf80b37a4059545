/*
 * Keeps names taken from data inside a given resource folder by checking each "/"-divided segment
 * before joining.
 */
#include "game/catalogue/resource_name.h"

#include "engine/core/string_util.h"

namespace Cadenzo {

bool IsPlainResourceName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\:") == std::string_view::npos;
}

std::optional<std::string> ResourceInFolder(std::string_view folder, std::string_view name) {
    if (name.empty()) return std::nullopt;
    // "a/b" passes, while "a/../b" is refused at its second segment.
    for (const std::string& segment : Engine::Split(name, '/'))
        if (!IsPlainResourceName(segment)) return std::nullopt;
    return std::string(folder) + "/" + std::string(name);
}

}  // namespace Cadenzo

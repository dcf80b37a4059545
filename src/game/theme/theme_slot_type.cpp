/*
 * Maps slot names from text to enum values by a linear scan of the name list; a miss gives
 * nullopt.
 */
#include "game/theme/theme_slot_type.h"

#include "engine/core/string_util.h"

namespace Cadenzo {

std::optional<ThemeSlotType> TryParseSlotType(std::string_view name) {
    if (name == "Background") return ThemeSlotType::BackGround;
    for (const auto& [value, text] : Engine::EnumNames<ThemeSlotType>::values)
        if (Engine::EqualsIgnoreCaseAscii(text, name)) return value;
    return std::nullopt;
}

}  // namespace Cadenzo

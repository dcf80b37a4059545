#pragma once

#include "engine/core/fields.h"

#include <optional>
#include <string>

namespace Cadenzo {

/// The equipped skin and theme.
struct EquippedData final {
    /// Null or empty: none chosen, the collection's default skin applies.
    std::optional<std::string> skinId;
    /// Empty: the default theme.
    std::string themeId;

    static constexpr auto Fields() {
        return Engine::Fields(Engine::Field("skinId", &EquippedData::skinId),
                              Engine::Field("themeId", &EquippedData::themeId));
    }
};

}  // namespace Cadenzo

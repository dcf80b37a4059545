#pragma once

#include "engine/core/enum_names.h"

#include <string_view>
#include <utility>

namespace Cadenzo {

/// How a song is played: one figure, or two figures on two groups of lanes. Saved and compared as numbers.
enum class GameMode : int { Single = 0, Duet = 1 };

}  // namespace Cadenzo

template <>
struct Engine::EnumNames<Cadenzo::GameMode> {
    static constexpr std::pair<Cadenzo::GameMode, std::string_view> values[] = {{Cadenzo::GameMode::Single, "Single"},
                                                                                {Cadenzo::GameMode::Duet, "Duet"}};
};

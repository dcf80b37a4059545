#pragma once

#include "engine/core/enum_names.h"

#include <string_view>
#include <utility>

namespace Cadenzo {

/// The judgement box a figure found overlapping a tile at first touch.
enum class ContactSide { PerfectPlusBox = 1, PerfectBox = 2, GreatBox = 3, None = 4 };

/// Whether a contact is an ordinary touch or a swipe.
enum class ContactAction { Normal = 0, Swipe = 1 };

/// A tile's progress: shown, being held, or done with (hit, or its tail finished).
enum class TileState { None = 0, Inited = 1, Contacting = 2, Ended = 3 };

/// The judgement of a hit, best first; also the index into the judgement profiles.
enum class PerfectLevel { PerfectPlus = 0, Perfect = 1, Great = 2 };

}  // namespace Cadenzo

template <>
struct Engine::EnumNames<Cadenzo::PerfectLevel> {
    static constexpr std::pair<Cadenzo::PerfectLevel, std::string_view> values[] = {
        {Cadenzo::PerfectLevel::PerfectPlus, "PerfectPlus"},
        {Cadenzo::PerfectLevel::Perfect, "Perfect"},
        {Cadenzo::PerfectLevel::Great, "Great"}};
};

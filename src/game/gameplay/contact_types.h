#pragma once

#include "engine/core/enum_names.h"
#include "game/board/contact_types.h"

#include <string_view>
#include <utility>

namespace Cadenzo {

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

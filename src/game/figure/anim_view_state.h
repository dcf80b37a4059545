#pragma once

#include "engine/core/enum_names.h"

namespace Cadenzo {

/// The figure's animation state. The numeric order is the priority order: a lower state replaces a higher one
/// only when forced.
enum class AnimViewState {
    None = -1,
    Idle = 0,
    BlockIsNear = 1,
    WaitForBlock = 2,
    IncreaseStreak = 3,
    HitLongNote1 = 4,
    HitLongNote2 = 5,
    MissBlock = 6,
    Fail = 7,
};

}  // namespace Cadenzo

template <>
struct Engine::EnumNames<Cadenzo::AnimViewState> {
    using T = Cadenzo::AnimViewState;
    static constexpr std::pair<T, std::string_view> values[] = {
        {T::None, "None"},
        {T::Idle, "Idle"},
        {T::BlockIsNear, "BlockIsNear"},
        {T::WaitForBlock, "WaitForBlock"},
        {T::IncreaseStreak, "IncreaseStreak"},
        {T::HitLongNote1, "HitLongNote1"},
        {T::HitLongNote2, "HitLongNote2"},
        {T::MissBlock, "MissBlock"},
        {T::Fail, "Fail"},
    };
};

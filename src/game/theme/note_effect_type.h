/*
 * Numbers the light effects and pairs each with its name as text.
 */
#pragma once

#include "engine/core/enum_names.h"

namespace Cadenzo {

/// The light effects that a chart's effect lanes (6 to 12) mark.
enum class NoteEffectType {
    FrameLight = 0,
    MovingSquare = 1,
    SquareFlash = 2,
    FlashLight = 3,
    CornerLightLeft = 4,
    // GamePlayEffectModule::Init loops from 0 up to this value, so an effect numbered higher would
    // get no job and its notes would not be raised.
    CornerLightRight = 5
};

}  // namespace Cadenzo

template <>
struct Engine::EnumNames<Cadenzo::NoteEffectType> {
    using T = Cadenzo::NoteEffectType;
    static constexpr std::pair<T, std::string_view> values[] = {
        {T::FrameLight, "FrameLight"},           {T::MovingSquare, "MovingSquare"},
        {T::SquareFlash, "SquareFlash"},         {T::FlashLight, "FlashLight"},
        {T::CornerLightLeft, "CornerLightLeft"}, {T::CornerLightRight, "CornerLightRight"},
    };
};

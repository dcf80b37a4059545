#pragma once

#include "engine/core/enum_names.h"

#include <optional>
#include <string_view>

namespace Cadenzo {

/// The picture slots of a theme. The order matters: the loader walks them in ascending order.
enum class ThemeSlotType {
    BackGround = 0,
    TopBackground = 1,
    ScoreBG = 2,
    Outer = 3,
    Inner = 4,
    Frame = 5,
    PauseButton = 6,
    BackGround_Dual = 7,
    FrameLight = 8,
};

inline constexpr ThemeSlotType kThemeSlotTypes[] = {
    ThemeSlotType::BackGround,  ThemeSlotType::TopBackground,   ThemeSlotType::ScoreBG,
    ThemeSlotType::Outer,       ThemeSlotType::Inner,           ThemeSlotType::Frame,
    ThemeSlotType::PauseButton, ThemeSlotType::BackGround_Dual, ThemeSlotType::FrameLight,
};

/// A slot named in a table: the exact text "Background" is `BackGround`; any other text is one of the nine names,
/// ignoring case. Numbers are not accepted.
std::optional<ThemeSlotType> TryParseSlotType(std::string_view name);

}  // namespace Cadenzo

template <>
struct Engine::EnumNames<Cadenzo::ThemeSlotType> {
    using T = Cadenzo::ThemeSlotType;
    static constexpr std::pair<T, std::string_view> values[] = {
        {T::BackGround, "BackGround"},
        {T::TopBackground, "TopBackground"},
        {T::ScoreBG, "ScoreBG"},
        {T::Outer, "Outer"},
        {T::Inner, "Inner"},
        {T::Frame, "Frame"},
        {T::PauseButton, "PauseButton"},
        {T::BackGround_Dual, "BackGround_Dual"},
        {T::FrameLight, "FrameLight"},
    };
};

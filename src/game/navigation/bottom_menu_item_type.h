#pragma once

#include "engine/core/enum_names.h"

#include <string_view>

namespace Cadenzo {

/// The tabs of the home shell's bottom bar. The values are spaced and fixed.
enum class BottomMenuItemType {
    None = 0,
    Home = 10,
    Discovery = 15,
    Marathon = 20,
    Collection = 25,
    Event = 30,
    Shop = 40
};

/// The view name of a tab's screen; empty for a tab without one (None, Event).
std::string_view ViewNameOfTab(BottomMenuItemType type);

}  // namespace Cadenzo

template <>
struct Engine::EnumNames<Cadenzo::BottomMenuItemType> {
    static constexpr std::pair<Cadenzo::BottomMenuItemType, std::string_view> values[] = {
        {Cadenzo::BottomMenuItemType::None, "None"},
        {Cadenzo::BottomMenuItemType::Home, "Home"},
        {Cadenzo::BottomMenuItemType::Discovery, "Discovery"},
        {Cadenzo::BottomMenuItemType::Marathon, "Marathon"},
        {Cadenzo::BottomMenuItemType::Collection, "Collection"},
        {Cadenzo::BottomMenuItemType::Event, "Event"},
        {Cadenzo::BottomMenuItemType::Shop, "Shop"}};
};

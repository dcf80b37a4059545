/*
 * Defines the kinds of item a reward or price can consist of, with the names used for text
 * conversion.
 */
#pragma once

#include "engine/core/enum_names.h"

#include <string_view>
#include <utility>

namespace Cadenzo {

/// What a reward or a price is made of.
enum class GameItemType : int { COIN = 0, IAP = 1, THEME = 2, SKIN = 3, SKIPIT = 4, AVATAR = 5, BANNER = 6 };

}  // namespace Cadenzo

// Not marked as flags, because the values are consecutive: IAP | THEME would be 1 | 2 = 3, which
// is SKIN.
template <>
struct Engine::EnumNames<Cadenzo::GameItemType> {
    static constexpr std::pair<Cadenzo::GameItemType, std::string_view> values[] = {
        {Cadenzo::GameItemType::COIN, "COIN"},     {Cadenzo::GameItemType::IAP, "IAP"},
        {Cadenzo::GameItemType::THEME, "THEME"},   {Cadenzo::GameItemType::SKIN, "SKIN"},
        {Cadenzo::GameItemType::SKIPIT, "SKIPIT"}, {Cadenzo::GameItemType::AVATAR, "AVATAR"},
        {Cadenzo::GameItemType::BANNER, "BANNER"}};
};

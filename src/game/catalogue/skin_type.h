#pragma once

#include "engine/core/enum_names.h"

#include <string_view>
#include <utility>

namespace Cadenzo {

/// How a skin or avatar is listed and who owns it: NC_DEFAULT is owned by everyone and listed first, COMMERCIAL is
/// listed and obtained by its unlock rule, NON_COMMERCIAL is owned by everyone and never listed.
enum class SkinType : int { NC_DEFAULT = 0, COMMERCIAL = 1, NON_COMMERCIAL = 2 };

/// How a commercial item is obtained: free, a number of rewarded videos, or a price in coins.
enum class UnlockType : int { FREE = 0, AD = 1, COIN = 2 };

}  // namespace Cadenzo

template <>
struct Engine::EnumNames<Cadenzo::SkinType> {
    static constexpr std::pair<Cadenzo::SkinType, std::string_view> values[] = {
        {Cadenzo::SkinType::NC_DEFAULT, "NC_DEFAULT"},
        {Cadenzo::SkinType::COMMERCIAL, "COMMERCIAL"},
        {Cadenzo::SkinType::NON_COMMERCIAL, "NON_COMMERCIAL"}};
};

template <>
struct Engine::EnumNames<Cadenzo::UnlockType> {
    static constexpr std::pair<Cadenzo::UnlockType, std::string_view> values[] = {
        {Cadenzo::UnlockType::FREE, "FREE"}, {Cadenzo::UnlockType::AD, "AD"}, {Cadenzo::UnlockType::COIN, "COIN"}};
};

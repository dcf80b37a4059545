#pragma once

#include "engine/core/enum_names.h"

#include <string_view>
#include <utility>

namespace Cadenzo {

/// A song's difficulty in one mode; `tutorial` marks the tutorial song. Table cells give the name or the number.
enum class SongDifficulty : int { normal = 0, hard = 1, extreme = 2, tutorial = 20 };

/// How a song is unlocked in one mode, as bits: a song may ask for both a video and coins.
enum class SongUnlockType : int { Free = 1, Ad = 2, Gold = 4 };

constexpr SongUnlockType operator|(SongUnlockType a, SongUnlockType b) { return SongUnlockType(int(a) | int(b)); }

}  // namespace Cadenzo

template <>
struct Engine::EnumNames<Cadenzo::SongDifficulty> {
    static constexpr std::pair<Cadenzo::SongDifficulty, std::string_view> values[] = {
        {Cadenzo::SongDifficulty::normal, "normal"},
        {Cadenzo::SongDifficulty::hard, "hard"},
        {Cadenzo::SongDifficulty::extreme, "extreme"},
        {Cadenzo::SongDifficulty::tutorial, "tutorial"}};
};

template <>
struct Engine::EnumNames<Cadenzo::SongUnlockType> {
    static constexpr bool isFlags = true;
    static constexpr std::pair<Cadenzo::SongUnlockType, std::string_view> values[] = {
        {Cadenzo::SongUnlockType::Free, "Free"},
        {Cadenzo::SongUnlockType::Ad, "Ad"},
        {Cadenzo::SongUnlockType::Gold, "Gold"}};
};

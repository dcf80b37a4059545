/*
 * Defines the rules of a run and gives each value its text through the engine's name table.
 */
#pragma once

#include "engine/core/enum_names.h"

#include <string_view>
#include <utility>

namespace Cadenzo {

/// The rule a run is played under.
enum class GameRule { Normal = 0, Tutorial = 1, TrialSong = 2 };

}  // namespace Cadenzo

template <>
struct Engine::EnumNames<Cadenzo::GameRule> {
    // A value added to GameRule needs its own pair here.
    static constexpr std::pair<Cadenzo::GameRule, std::string_view> values[] = {
        {Cadenzo::GameRule::Normal, "Normal"},
        {Cadenzo::GameRule::Tutorial, "Tutorial"},
        {Cadenzo::GameRule::TrialSong, "TrialSong"}};
};

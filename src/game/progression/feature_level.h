/*
 * Defines the unlockable features as single bits that can be combined into one number, with the
 * names used for text conversion.
 */
#pragma once

#include "engine/core/enum_names.h"

#include <string_view>
#include <utility>

namespace Cadenzo {

/// Features unlocked by level rewards, as bits. Saved as the combined number.
enum class FeatureLevel : int { None = 0, Empty = 1, DualMode = 2, Skipit = 4, Coin = 8 };

// DualMode and Coin give 2 | 8 = 10. A new feature needs an unused bit, such as 16, and saved
// numbers rely on the present ones.
constexpr FeatureLevel operator|(FeatureLevel a, FeatureLevel b) { return FeatureLevel(int(a) | int(b)); }

}  // namespace Cadenzo

template <>
struct Engine::EnumNames<Cadenzo::FeatureLevel> {
    static constexpr bool isFlags = true;
    static constexpr std::pair<Cadenzo::FeatureLevel, std::string_view> values[] = {
        {Cadenzo::FeatureLevel::None, "None"},
        {Cadenzo::FeatureLevel::Empty, "Empty"},
        {Cadenzo::FeatureLevel::DualMode, "DualMode"},
        {Cadenzo::FeatureLevel::Skipit, "Skipit"},
        {Cadenzo::FeatureLevel::Coin, "Coin"}};
};

#pragma once

#include "engine/core/enum_names.h"

#include <cstdint>

namespace RhythmTile::ExternalModule {

/// A note's kind: exactly one base kind (Single or Long) and any modifiers. Tile pools are chosen by the whole
/// value, with the base kind as fallback.
enum class NoteType : std::uint8_t { None = 0, Single = 1, Long = 2, Curve = 4, Swipe = 8, Strong = 16, Stage = 32 };

constexpr NoteType operator|(NoteType a, NoteType b) {
    return static_cast<NoteType>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr NoteType operator&(NoteType a, NoteType b) {
    return static_cast<NoteType>(static_cast<std::uint8_t>(a) & static_cast<std::uint8_t>(b));
}
constexpr NoteType& operator|=(NoteType& a, NoteType b) { return a = a | b; }
constexpr bool HasFlag(NoteType value, NoteType flag) { return (value & flag) == flag && flag != NoteType::None; }

}  // namespace RhythmTile::ExternalModule

/// A note type prints as its flag names, "Long, Curve".
template <>
struct Engine::EnumNames<RhythmTile::ExternalModule::NoteType> {
    using N = RhythmTile::ExternalModule::NoteType;
    static constexpr bool isFlags = true;
    static constexpr std::pair<N, std::string_view> values[] = {
        {N::None, "None"},   {N::Single, "Single"}, {N::Long, "Long"},  {N::Curve, "Curve"},
        {N::Swipe, "Swipe"}, {N::Strong, "Strong"}, {N::Stage, "Stage"}};
};

#pragma once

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

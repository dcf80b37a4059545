#pragma once

#include "engine/graphics/color.h"

namespace Cadenzo::Style {

// The house colours.
inline constexpr Engine::Color Ink{0x0E / 255.f, 0x0B / 255.f, 0x26 / 255.f};
inline constexpr Engine::Color Panel{0x1E / 255.f, 0x1A / 255.f, 0x47 / 255.f};
inline constexpr Engine::Color Raised{0x2B / 255.f, 0x26 / 255.f, 0x63 / 255.f};
inline constexpr Engine::Color Text{0xF5 / 255.f, 0xF3 / 255.f, 0xFF / 255.f};
inline constexpr Engine::Color Dim{0xA9 / 255.f, 0xA3 / 255.f, 0xD9 / 255.f};
inline constexpr Engine::Color Cyan{0x3F / 255.f, 0xE0 / 255.f, 0xF0 / 255.f};
inline constexpr Engine::Color Pink{0xFF / 255.f, 0x5C / 255.f, 0x9E / 255.f};
inline constexpr Engine::Color Gold{0xFF / 255.f, 0xC9 / 255.f, 0x4A / 255.f};
inline constexpr Engine::Color Green{0x4B / 255.f, 0xE3 / 255.f, 0xA4 / 255.f};
inline constexpr Engine::Color Violet{0x8B / 255.f, 0x6C / 255.f, 0xFF / 255.f};
/// A price or a count the player cannot pay.
inline constexpr Engine::Color Warning{0xC4 / 255.f, 0x23 / 255.f, 0x4F / 255.f};

/// The four gradient pills of the buttons.
enum class Accent { Cyan, Pink, Gold, Violet };

/// The flat colour of an accent, for text and outlines on it.
Engine::Color AccentColor(Accent accent);
/// Text on an accent pill: ink on the light pills, white on the dark ones.
Engine::Color OnAccent(Accent accent);

}  // namespace Cadenzo::Style

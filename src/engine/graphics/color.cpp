/*
 * Converts colours from hex text and to bytes, and blends them.
 */
#include "engine/graphics/color.h"

#include "engine/core/string_util.h"

#include <algorithm>
#include <cmath>

namespace Engine {

Color Color::Hex(std::string_view hex) {
    if (!hex.empty() && hex.front() == '#') hex.remove_prefix(1);
    if (hex.size() != 6 && hex.size() != 8) return White();
    // Alpha stays 1 when only six digits are given: "#FF8000" gives 1, 128/255, 0, 1.
    float parts[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < hex.size() / 2; ++i) {
        const int hi = HexDigitValue(hex[i * 2]), lo = HexDigitValue(hex[i * 2 + 1]);
        if (hi < 0 || lo < 0) return White();
        parts[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return {parts[0], parts[1], parts[2], parts[3]};
}

glm::u8vec4 Color::ToBytes() const {
    // Clamped first, so out-of-range values cannot wrap; 0.5 gives 127.5, rounded to 128.
    auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return {byte(r), byte(g), byte(b), byte(a)};
}

Color Color::Lerp(const Color& a, const Color& b, float t) {
    // t is not clamped: 0.2 to 0.6 at 1.5 gives 0.8.
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace Engine

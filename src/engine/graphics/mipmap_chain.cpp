/*
 * Shrinks an RGBA8 picture by repeated halving: each level averages blocks of the one before it,
 * and the chain feeds its newest level back in until 1 x 1 is reached.
 */
#include "engine/graphics/mipmap_chain.h"

#include <cstddef>

namespace Engine {

std::vector<std::uint8_t> NextMipmapLevel(std::span<const std::uint8_t> pixels, glm::ivec2 size) {
    const glm::ivec2 next = NextMipmapSize(size);
    std::vector<std::uint8_t> out(static_cast<std::size_t>(next.x) * next.y * 4);
    // Too few bytes for the stated size give a zeroed level of the right dimensions, with nothing
    // read.
    if (pixels.size() < static_cast<std::size_t>(size.x) * size.y * 4) return out;
    // The second pixel of a pair is the first itself along a side of 1.
    const std::size_t right = size.x > 1 ? 4 : 0;
    const std::size_t below = size.y > 1 ? static_cast<std::size_t>(size.x) * 4 : 0;
    for (int y = 0; y < next.y; ++y) {
        const std::uint8_t* top = pixels.data() + static_cast<std::size_t>(y) * 2 * size.x * 4;
        const std::uint8_t* bottom = top + below;
        std::uint8_t* to = out.data() + static_cast<std::size_t>(y) * next.x * 4;
        for (int x = 0; x < next.x; ++x) {
            const std::size_t at = static_cast<std::size_t>(x) * 8;
            for (std::size_t c = 0; c < 4; ++c) {
                const unsigned sum = top[at + c] + top[at + right + c] + bottom[at + c] + bottom[at + right + c];
                // Adding 2 before dividing rounds to nearest: a sum of 7 gives 2, not 1, and the
                // largest sum, 1020, gives 255.
                to[static_cast<std::size_t>(x) * 4 + c] = static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
    return out;
}

std::vector<std::vector<std::uint8_t>> MipmapChain(std::span<const std::uint8_t> pixels, glm::ivec2 size) {
    std::vector<std::vector<std::uint8_t>> levels;
    // A 4 x 1 picture yields levels of 2 x 1 and 1 x 1; a 1 x 1 picture yields none.
    for (; size != glm::ivec2(1); size = NextMipmapSize(size))
        levels.push_back(NextMipmapLevel(levels.empty() ? pixels : std::span<const std::uint8_t>(levels.back()), size));
    return levels;
}

}  // namespace Engine

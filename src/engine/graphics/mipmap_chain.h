#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

/// The next smaller level of a picture's mipmap chain (RGBA8, rows from the top): half the size on each side (a side
/// of 1 stays 1), each pixel the rounded mean of the 2 x 2 pixels above it. A last odd row or column is left out.
/// `pixels` holds size.x * size.y * 4 bytes.
std::vector<std::uint8_t> NextMipmapLevel(std::span<const std::uint8_t> pixels, glm::ivec2 size);

/// Every level below the picture itself, down to 1 x 1.
std::vector<std::vector<std::uint8_t>> MipmapChain(std::span<const std::uint8_t> pixels, glm::ivec2 size);

/// The size of the level after one of `size`.
constexpr glm::ivec2 NextMipmapSize(glm::ivec2 size) {
    return {size.x > 1 ? size.x / 2 : 1, size.y > 1 ? size.y / 2 : 1};
}

/// The number of levels of a full chain for a picture of `size`, the picture itself included.
inline int MipmapLevelCount(glm::ivec2 size) {
    int count = 1;
    for (; size != glm::ivec2(1); size = NextMipmapSize(size)) ++count;
    return count;
}

}  // namespace Engine

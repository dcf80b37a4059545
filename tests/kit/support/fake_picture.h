#pragma once

#include "engine/graphics/texture.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace GameKit::Testing {

/// A picture format of the tests' own: "IMG" then the width and height as text. Anything else decodes to nothing.
inline std::shared_ptr<Engine::Texture> DecodeFakePicture(std::span<const std::uint8_t> bytes) {
    const std::string text(bytes.begin(), bytes.end());
    int width = 0, height = 0;
    if (std::sscanf(text.c_str(), "IMG %d %d", &width, &height) != 2 || width <= 0 || height <= 0) return nullptr;
    return Engine::Texture::FromPixels(width, height, std::vector<std::uint8_t>(std::size_t(width * height * 4)));
}

}  // namespace GameKit::Testing

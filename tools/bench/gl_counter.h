#pragma once

#include <cstdint>

namespace Cadenzo::Bench {

/// What the game asked of the GL driver since the process started: texture uploads (whole images and
/// sub-images) and shader compiles. The bench binary puts itself between the game and the driver's functions.
struct GlCounts {
    std::uint64_t textureUploads = 0;
    std::uint64_t shaderCompiles = 0;
    std::uint64_t programLinks = 0;
};

GlCounts CurrentGlCounts();
/// Waits until the driver has drawn everything asked of it.
void FinishDrawing();

}  // namespace Cadenzo::Bench

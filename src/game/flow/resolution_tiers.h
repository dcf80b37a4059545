#pragma once

#include <glm/glm.hpp>

#include <optional>

namespace Cadenzo::ResolutionTiers {

/// Limits of a lowered render size: pixels.
inline constexpr int kMinWidth = 640;
inline constexpr int kMinReferenceHeight = 1080;
/// A height within this many pixels of the scaled height snaps to it.
inline constexpr int kSnapDistance = 4;

/// The render scale for a device score (1 = as strong as the reference device): above 1.3 full size, then 0.9,
/// 0.8, 0.6 and, at 0.6 or less, 0.5. Bounds are strict.
float ScaleForScore(float score);

/// The lowered render size for `current` at `scale`: at least 640 wide, aspect kept, snapped to the scaled height
/// when within 3 pixels. None when it would not be narrower than `current`: a size is never raised.
std::optional<glm::ivec2> ScaledSize(glm::ivec2 current, float scale);

/// The render size now: the current renderer's, else the canvases'.
glm::ivec2 CurrentRenderSize();
/// Draws at `size` from the next frame: the current renderer (if any) and the canvases.
void ApplyRenderSize(glm::ivec2 size);

}  // namespace Cadenzo::ResolutionTiers

/*
 * Maps a device score to a scale, and a scale to a smaller size that respects the minimums, then
 * sets that size on the renderer and the canvases alike.
 */
#include "game/flow/resolution_tiers.h"

#include "engine/graphics/renderer.h"
#include "engine/ui/canvas.h"

#include <cmath>
#include <cstdlib>

namespace Cadenzo::ResolutionTiers {

namespace {
/// Single precision, ties to even (the default rounding mode), with a floor for results that are too small or not
/// numbers at all.
int RoundAtLeast(float value, int floor) {
    // Infinities take the floor too. Ties go to the even neighbour: 540.5 becomes 540, 541.5
    // becomes 542.
    if (!std::isfinite(value)) return floor;
    const float rounded = std::nearbyintf(value);
    return rounded <= static_cast<float>(floor) ? floor : static_cast<int>(rounded);
}
}  // namespace

float ScaleForScore(float score) {
    // The bounds are exclusive: exactly 1.3 gives 0.9.
    if (score > 1.3f) return 1.0f;
    if (score > 1.0f) return 0.9f;
    if (score > 0.8f) return 0.8f;
    if (score > 0.6f) return 0.6f;
    return 0.5f;
}

std::optional<glm::ivec2> ScaledSize(glm::ivec2 current, float scale) {
    const int width = RoundAtLeast(scale * static_cast<float>(current.x), kMinWidth);
    const int referenceHeight = RoundAtLeast(scale * static_cast<float>(current.y), kMinReferenceHeight);
    // The minimum can lift the width back to the current one or above; that counts as no change.
    // An empty width stops here, before the division.
    if (width >= current.x || current.x <= 0) return std::nullopt;
    // Derived from the rounded width to keep the aspect ratio: 1080x1920 at width 864 gives 1536.
    int height = static_cast<int>(
        std::nearbyintf(static_cast<float>(width) * static_cast<float>(current.y) / static_cast<float>(current.x)));
    if (std::abs(height - referenceHeight) < kSnapDistance) height = referenceHeight;
    return glm::ivec2(width, height);
}

glm::ivec2 CurrentRenderSize() {
    if (const Engine::Renderer* renderer = Engine::Renderer::Current()) return renderer->RenderSize();
    const glm::vec2 size = Engine::Canvas::RenderSize();
    return {static_cast<int>(std::lround(size.x)), static_cast<int>(std::lround(size.y))};
}

void ApplyRenderSize(glm::ivec2 size) {
    if (Engine::Renderer* renderer = Engine::Renderer::Current()) renderer->SetRenderSize(size);
    Engine::Canvas::SetRenderSize(glm::vec2(size));
}

}  // namespace Cadenzo::ResolutionTiers

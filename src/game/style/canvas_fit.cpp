#include "game/style/canvas_fit.h"

#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"

namespace Cadenzo::Style {

void CanvasFit::Fit() {
    auto* canvas = GetGameObject().GetComponent<Engine::Canvas>();
    if (!canvas) return;
    const glm::vec2 render = Engine::Canvas::RenderSize();
    const glm::vec2 reference = canvas->referenceResolution;
    if (render.y <= 0 || reference.y <= 0) return;
    // With a reference of 1080 x 1920 (0.5625), a 1536 x 2048 screen (0.75) matches height, and a
    // 1080 x 2400 screen (0.45) matches width.
    canvas->matchWidthOrHeight = render.x / render.y > reference.x / reference.y ? 1.f : 0.f;
}

}  // namespace Cadenzo::Style

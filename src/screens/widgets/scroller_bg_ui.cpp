/*
 * Shifts an image's texture window every frame, scaled by frame time so that speed does not depend
 * on frame rate.
 */
#include "screens/widgets/scroller_bg_ui.h"

#include "engine/scene/time.h"
#include "engine/ui/image.h"

#include <optional>

namespace Cadenzo {

void ScrollerBGUI::Update() {
    Engine::Image* image = _img.Get();
    if (!image) return;
    const std::optional<Engine::SpriteFrame>& sprite = image->Sprite();
    if (!sprite) return;
    Engine::SpriteFrame frame = *sprite;
    const glm::vec2 move = scrollDelta * Engine::Time::DeltaTime();
    // Both corners move alike, which keeps the window's size: at 0.1 per second, a frame of 0.02 s
    // adds 0.002.
    frame.uv += glm::vec4(move, move);
    image->SetSprite(frame);
}

}  // namespace Cadenzo

#include "screens/widgets/scroller_bg_ui.h"

#include "engine/scene/time.h"
#include "engine/ui/image.h"

namespace Cadenzo {

void ScrollerBGUI::Update() {
    Engine::Image* image = _img.Get();
    if (!image || !image->Sprite()) return;
    Engine::SpriteFrame frame = *image->Sprite();
    const glm::vec2 move = scrollDelta * Engine::Time::DeltaTime();
    frame.uv += glm::vec4(move, move);
    image->SetSprite(frame);
}

}  // namespace Cadenzo

/*
 * Copies one rectangle's size, plus an offset, to another on the axes that are not frozen.
 */
#include "screens/widgets/rect_size_filter.h"

#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"

namespace Cadenzo {

Engine::Task<> RectSizeFilter::ResizeRectTransformAsync() {
    co_await Engine::NextFrame();
    // Tested after the wait, because the followed object may have gone during that frame.
    if (!rtFollower) co_return;
    Engine::GameObject& target = rectTransform ? *rectTransform : GetGameObject();
    const glm::vec2 followed = Engine::RectOf(*rtFollower).sizeDelta;
    Engine::RectData& rect = Engine::RectOf(target);
    if (!freezeX) rect.sizeDelta.x = followed.x + offset.x;
    if (!freezeY) rect.sizeDelta.y = followed.y + offset.y;
}

}  // namespace Cadenzo

/*
 * Moves the figure along world x between two limits that SetUpConer derives from local ones; AddX
 * raises the change event, the centring methods do not.
 */
#include "game/board/player_movement.h"

#include "engine/scene/transform.h"
#include "kit/assets/transform_extensions.h"

#include <algorithm>

namespace Cadenzo {

void PlayerMovement::AddX(float dx) {
    Engine::Transform& t = GetTransform();
    // std::clamp needs its low bound first, so min and max allow limits given in swapped order.
    const float x = std::clamp(t.Position().x + dx, std::min(leftConer, rightConer), std::max(leftConer, rightConer));
    GameKit::TransformExtensions::SetX(t, x);
    _onPlayerXPositionChanged.Invoke(x);
}

void PlayerMovement::SetUpConer(float left, float right) {
    const float half = (right - left) / 2;
    _centerX = left + half;
    Engine::Transform& t = GetTransform();
    GameKit::TransformExtensions::SetLocalX(t, _centerX);
    _isSetUpConerFinished = true;
    // World x is read after centring, since the limits lie around it. Local limits -3 and 5 give
    // half 4 and centre 1; at world x 11 the limits become 7 and 15.
    const float w = t.Position().x;
    leftConer = w - half;
    rightConer = w + half;
}

void PlayerMovement::SetToCenter() { GameKit::TransformExtensions::SetLocalX(GetTransform(), _centerX); }

}  // namespace Cadenzo

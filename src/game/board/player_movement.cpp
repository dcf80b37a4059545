#include "game/board/player_movement.h"

#include "engine/scene/transform.h"

#include <algorithm>

namespace Cadenzo {

void PlayerMovement::AddX(float dx) {
    Engine::Transform& t = GetTransform();
    glm::vec3 p = t.Position();
    p.x = std::clamp(p.x + dx, std::min(leftConer, rightConer), std::max(leftConer, rightConer));
    t.SetPosition(p);
    _onPlayerXPositionChanged.Invoke(p.x);
}

void PlayerMovement::SetUpConer(float left, float right) {
    const float half = (right - left) / 2;
    _centerX = left + half;
    Engine::Transform& t = GetTransform();
    glm::vec3 local = t.LocalPosition();
    local.x = _centerX;
    t.SetLocalPosition(local);
    _isSetUpConerFinished = true;
    const float w = t.Position().x;
    leftConer = w - half;
    rightConer = w + half;
}

void PlayerMovement::SetToCenter() {
    Engine::Transform& t = GetTransform();
    glm::vec3 local = t.LocalPosition();
    local.x = _centerX;
    t.SetLocalPosition(local);
}

}  // namespace Cadenzo

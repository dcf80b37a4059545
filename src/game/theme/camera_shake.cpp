/*
 * Records the object's local height on waking, then answers each strong hit with a tween down and
 * back, replacing a dip still in progress.
 */
#include "game/theme/camera_shake.h"

#include "engine/scene/game_object.h"

namespace Cadenzo {

void CameraShake::Awake() { _startY = GetTransform().LocalPosition().y; }

void CameraShake::OnDestroy() {
    if (_sequence) _sequence->Kill();
}

void CameraShake::OnTileHit(bool isStrong) {
    if (!isStrong) return;
    // Both legs aim at heights based on _startY, so interrupting one dip cannot shift the next.
    if (_sequence) _sequence->Kill();
    auto& t = GetTransform();
    auto leg = [&](float y) {
        glm::vec3 p = t.LocalPosition();
        p.y = y;
        auto tween = Engine::Tweens::MoveLocal(t, p, _shakeDuration);
        tween->SetEase(_ease);
        return tween;
    };
    _sequence = Engine::Sequence::Create(this);
    _sequence->Append(leg(_startY - _shakeMagnitude));
    _sequence->Append(leg(_startY));
}

}  // namespace Cadenzo

/*
 * Fits objects to the screen by multiplying or shifting what their transform or sprite holds at
 * that moment. Without a resolution module the object stays untouched. The result overwrites the
 * value it was read from, so a second run changes it again. The board frame's side pieces differ:
 * each widening starts from places stored once in Awake.
 */
#include "game/board/resolution_layout.h"

#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "game/config/firebase_config.h"
#include "kit/assets/transform_extensions.h"

#include <cmath>

namespace Cadenzo {

void ScaleByResolution::Execute() {
    if (!ResolutionModule()) return;
    const float f = Factor();
    glm::vec3 s = GetTransform().LocalScale();
    if (scaleX) s.x *= f;
    if (scaleY) s.y *= f;
    GetTransform().SetLocalScale(s);
}

void ScaleIfResolutionAboveOne::Execute() {
    const IResolutionScale* module = ResolutionModule();
    if (!module || module->ScaleFactorUniform() <= 1) return;
    const float f = module->ScaleFactorUniform();
    glm::vec3 s = GetTransform().LocalScale();
    if (scaleX) s.x *= f;
    if (scaleY) s.y *= f;
    GetTransform().SetLocalScale(s);
}

void PositionByResolution::Execute() {
    if (!ResolutionModule()) return;
    const float f = Factor();
    glm::vec3 p = GetTransform().Position();
    if (moveX) p.x *= f;
    if (moveY) p.y *= f;
    if (moveZ) p.z *= f;
    GetTransform().SetPosition(p);
}

void SpriteSizeByResolution::Awake() {
    if (auto* sprite = GetGameObject().GetComponent<Engine::SpriteRenderer>()) _originalSize = sprite->Size();
}

void SpriteSizeByResolution::Execute() {
    auto* sprite = GetGameObject().GetComponent<Engine::SpriteRenderer>();
    if (!ResolutionModule() || !sprite) return;
    const float f = Factor();
    glm::vec2 size = sprite->Size();
    if (scaleX) size.x *= f;
    if (scaleY) size.y *= f;
    sprite->SetSize(size);
    OnSizeChanged.Invoke(size);
}

void DeathZonePosition::Execute() {
    const IResolutionScale* module = ResolutionModule();
    if (!module) return;
    GameKit::TransformExtensions::SetY(GetTransform(), GetTransform().Position().y + module->GetDeathZoneAdd());
}

// The frames must be set before this runs, or both stored places stay at zero and ApplyDistance
// moves both pieces there.
void FrameDistance::Awake() {
    if (_leftFrame) _leftOriginalPosition = _leftFrame->LocalPosition();
    if (_rightFrame) _rightOriginalPosition = _rightFrame->LocalPosition();
}

void FrameDistance::ApplyDistance() {
    if (!_leftFrame || !_rightFrame) return;
    const FirebaseConfig* config = FirebaseConfig::Instance();
    // The duet record is read in every mode.
    const float r = config ? config->Data().GameBiggerConfigDual.frameDisRatio - 1 : 0.f;
    // A ratio of 1.2 with pieces at x -2 and 2 gives r = 0.2, d = 4 and offset 0.4, so they go to
    // -2.4 and 2.4, and the distance 4.8 is 1.2 times the old one. With the pieces swapped, d and
    // the offset turn negative and they still move apart.
    const float d = _rightOriginalPosition.x - _leftOriginalPosition.x;
    const float sign = (std::fabs(d) < 1e-6f || d > 0) ? 1.f : -1.f;
    const float offset = r * std::fabs(d) * 0.5f * sign;
    _leftFrame->SetLocalPosition({_leftOriginalPosition.x - offset, _leftOriginalPosition.y, _leftOriginalPosition.z});
    _rightFrame->SetLocalPosition(
        {_rightOriginalPosition.x + offset, _rightOriginalPosition.y, _rightOriginalPosition.z});
}

}  // namespace Cadenzo

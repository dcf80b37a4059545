/*
 * Swings a hand picture sideways for as long as the component is enabled: OnEnable starts an
 * endless back-and-forth tween and OnDisable kills it.
 */
#include "game/board/hud/ui_in_game_hand_tutorial.h"

#include "engine/scene/game_object.h"
#include "kit/assets/transform_extensions.h"

namespace Cadenzo {

void UIInGameHandTutorial::OnEnable() {
    Engine::GameObject* hand = _handTutorial.Get();
    if (!hand) return;
    const float from = isReverse ? rightValue : leftValue, to = isReverse ? leftValue : rightValue;
    // The setter holds a handle and resolves it at each step, so a hand destroyed meanwhile is
    // skipped.
    Engine::Handle<Engine::GameObject> target = _handTutorial;
    // The hand keeps the y (and z) it had when shown.
    auto set = [target](float x) {
        Engine::GameObject* o = target.Get();
        if (!o) return;
        // A hand with a layout rectangle is moved by its anchored position, another by its local
        // x.
        if (Engine::RectData* rect = o->GetTransform().Rect()) {
            rect->anchoredPosition.x = x;
        } else {
            GameKit::TransformExtensions::SetLocalX(o->GetTransform(), x);
        }
        o->GetTransform().Invalidate();
    };
    if (_tween) _tween->Kill();
    _tween = Engine::Tweens::Value(this, from, to, duration, set);
    _tween->SetEase(Engine::Ease::Linear).SetLoops(-1, Engine::Tween::LoopType::Yoyo);
}

void UIInGameHandTutorial::OnDisable() {
    if (_tween) _tween->Kill();
    _tween.reset();
}

}  // namespace Cadenzo

#include "screens/session/ui_tutorial_animation.h"

#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"

#include <glm/glm.hpp>

#include <cmath>

namespace Cadenzo {

namespace {
using TutorialType = UITutorialPopup::TutorialType;

/// Moves a part of the card from `a` to `b` (anchored position, canvas units).
Engine::TweenPtr Slide(const Engine::Lifetime* owner, Engine::GameObject* part, glm::vec2 a, glm::vec2 b, float seconds,
                       Engine::Ease ease = Engine::Ease::InOutSine) {
    Engine::Handle<Engine::GameObject> handle(*part);
    auto tween = Engine::Tweens::Value(owner, 0, 1, seconds, [handle, a, b](float t) {
        if (auto* o = handle.Get()) o->GetTransform().EnsureRect().anchoredPosition = a + (b - a) * t;
    });
    tween->SetEase(ease);
    return tween;
}
Engine::TweenPtr Press(const Engine::Lifetime* owner, Engine::GameObject* hand, float from, float to, float seconds) {
    Engine::Handle<Engine::GameObject> handle(*hand);
    return Engine::Tweens::Value(owner, from, to, seconds, [handle](float s) {
        if (auto* o = handle.Get()) o->GetTransform().SetLocalScale(glm::vec3(s, s, 1));
    });
}
void Place(Engine::GameObject* part, glm::vec2 at) {
    if (part) part->GetTransform().EnsureRect().anchoredPosition = at;
}

// The field's figure line and where a finger rests under the figure.
constexpr float kLine = -150;
constexpr glm::vec2 kFinger{36, -80};
}  // namespace

void UITutorialAnimation::PlayTutorialAnimation() {
    OnDisable();
    Engine::GameObject* tile = GetGameObject().Find("Tile");
    Engine::GameObject* figure = GetGameObject().Find("Figure");
    Engine::GameObject* hand = GetGameObject().Find("Hand");
    if (!tile || !figure || !hand) return;
    auto sequence = Engine::Sequence::Create(this);
    const float t = kPass;
    switch (kind) {
        case TutorialType::Normal:
        case TutorialType::None: {
            // The tile comes down on the right lane; the finger slides the figure under it.
            const glm::vec2 left{-130, kLine}, right{130, kLine};
            sequence->AppendCallback([=] {
                Place(tile, {130, 260});
                Place(figure, left);
                Place(hand, left + kFinger);
                hand->GetTransform().SetLocalScale(glm::vec3(1));
            });
            sequence->Append(Slide(this, tile, {130, 260}, {130, kLine + 60}, t, Engine::Ease::Linear));
            sequence->Join(Slide(this, figure, left, right, t * 0.55f));
            sequence->Join(Slide(this, hand, left + kFinger, right + kFinger, t * 0.55f));
            break;
        }
        case TutorialType::Long: {
            // A long tile runs through the figure while the finger stays down.
            const glm::vec2 at{0, kLine};
            sequence->AppendCallback([=] {
                Place(tile, {0, 360});
                Place(figure, at);
                Place(hand, at + kFinger);
            });
            sequence->Append(Press(this, hand, 1.f, 0.82f, t * 0.2f));
            sequence->Join(Slide(this, tile, {0, 360}, {0, kLine + 40}, t, Engine::Ease::Linear));
            sequence->Append(Press(this, hand, 0.82f, 1.f, t * 0.2f));
            break;
        }
        case TutorialType::ZigZag: {
            // The curve comes down through the line; its head, and the finger with the figure under it, follow
            // each bend left, right and back.
            Engine::GameObject* path = GetGameObject().Find("Path");
            const glm::vec2 a{-120, kLine}, b{120, kLine}, head{0, 70};
            const auto lin = Engine::Ease::Linear;
            sequence->AppendCallback([=] {
                Place(tile, a + head);
                Place(figure, a);
                Place(hand, a + kFinger);
                if (path) Place(path, {0, 0});
                hand->GetTransform().SetLocalScale(glm::vec3(1));
            });
            sequence->Append(Slide(this, figure, a, b, t * 0.5f, lin));
            sequence->Join(Slide(this, hand, a + kFinger, b + kFinger, t * 0.5f, lin));
            sequence->Join(Slide(this, tile, a + head, b + head, t * 0.5f, lin));
            if (path) sequence->Join(Slide(this, path, {0, 0}, {0, -140}, t * 0.5f, lin));
            sequence->Append(Slide(this, figure, b, a, t * 0.5f, lin));
            sequence->Join(Slide(this, hand, b + kFinger, a + kFinger, t * 0.5f, lin));
            sequence->Join(Slide(this, tile, b + head, a + head, t * 0.5f, lin));
            if (path) sequence->Join(Slide(this, path, {0, -140}, {0, -280}, t * 0.5f, lin));
            break;
        }
        case TutorialType::Swipe: {
            // The arrow tile reaches the figure; the finger flicks up and the tile flies off.
            const glm::vec2 at{0, kLine};
            sequence->AppendCallback([=] {
                Place(tile, {0, 260});
                Place(figure, at);
                Place(hand, at + kFinger);
                hand->GetTransform().SetLocalScale(glm::vec3(1));
            });
            sequence->Append(Slide(this, tile, {0, 260}, {0, kLine + 70}, t * 0.55f, Engine::Ease::Linear));
            sequence->Append(
                Slide(this, hand, at + kFinger, at + glm::vec2(kFinger.x, 140), t * 0.15f, Engine::Ease::OutQuad));
            sequence->Join(Slide(this, tile, {0, kLine + 70}, {0, 320}, t * 0.2f, Engine::Ease::InQuad));
            break;
        }
    }
    sequence->AppendInterval(0.35f);
    sequence->SetLoops(-1);
    _loop = sequence;
}

void UITutorialAnimation::SetOrder(int order) {
    if (auto* canvas = GetGameObject().GetComponent<Engine::Canvas>()) canvas->SetSortingOrder(order);
}

void UITutorialAnimation::OnDisable() {
    if (_loop) _loop->Kill();
    _loop.reset();
}

void UITutorialGesture::OnPointerDown(Engine::PointerEventData&) {
    _done = false;
    _held = 0;
}

void UITutorialGesture::OnPointerUp(Engine::PointerEventData&) { _held.reset(); }

void UITutorialGesture::Update() {
    if (!_held) return;
    *_held += Engine::Time::UnscaledDeltaTime();
    if (kind == UITutorialPopup::TutorialType::Long && *_held >= kHold) Perform();
}

void UITutorialGesture::Perform() {
    if (_done) return;
    _done = true;
    _held.reset();
    if (auto gesture = onGesture) gesture();
}

void UITutorialGesture::OnBeginDrag(Engine::PointerEventData&) {
    _moved = glm::vec2(0);
    _done = false;
}

void UITutorialGesture::OnDrag(Engine::PointerEventData& e) {
    if (_done) return;
    auto* canvas = GetGameObject().GetComponentInParent<Engine::Canvas>();
    const float scale = canvas && canvas->ScaleFactor() > 0 ? canvas->ScaleFactor() : 1;
    _moved += e.delta / scale;
    using TutorialType = UITutorialPopup::TutorialType;
    // A long tile is held, not dragged.
    const bool performed = kind == TutorialType::Swipe  ? _moved.y >= kDistance
                           : kind == TutorialType::Long ? false
                                                        : std::abs(_moved.x) >= kDistance;
    if (performed) Perform();
}

void UITutorialGesture::OnEndDrag(Engine::PointerEventData&) { _moved = glm::vec2(0); }

}  // namespace Cadenzo

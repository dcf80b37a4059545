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
// How far above the line the head of a curved tile rides.
constexpr float kHeadAbove = 70;
}  // namespace

float UITutorialAnimation::CurveX(float y) {
    const float bends = (y - kCurveCorner) / kCurveRise;
    const float whole = std::floor(bends);
    const float along = bends - whole;
    const bool rising = static_cast<long>(whole) % 2 == 0;  // from the left corner to the right one
    return rising ? -kCurveReach + 2 * kCurveReach * along : kCurveReach - 2 * kCurveReach * along;
}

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
            // The curve scrolls down through the line, two bends a pass. The figure, with the finger under it,
            // stays on the curve where it crosses the line, and the curve's head a little above it, so the
            // card shows the figure following each bend left and right.
            Engine::GameObject* path = GetGameObject().Find("Path");
            const Engine::Handle<Engine::GameObject> pathHandle =
                path ? Engine::Handle<Engine::GameObject>(*path) : Engine::Handle<Engine::GameObject>();
            const Engine::Handle<Engine::GameObject> tileHandle(*tile), figureHandle(*figure), handHandle(*hand);
            // The curve starts with its left corner on the line.
            const float first = kLine - kCurveCorner;
            sequence->AppendCallback([=] { hand->GetTransform().SetLocalScale(glm::vec3(1)); });
            auto ride = Engine::Tweens::Value(this, 0, 1, t, [=](float p) {
                const float offset = first - 2 * kCurveRise * p;
                const float x = CurveX(kLine - offset);
                Place(pathHandle.Get(), {0, offset});
                Place(figureHandle.Get(), {x, kLine});
                Place(handHandle.Get(), glm::vec2(x, kLine) + kFinger);
                Place(tileHandle.Get(), {CurveX(kLine + kHeadAbove - offset), kLine + kHeadAbove});
            });
            ride->SetEase(Engine::Ease::Linear);
            sequence->Append(ride);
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

/*
 * Moves a content rectangle behind a viewport and keeps it within its edges. Drag and wheel events
 * set the position directly; LateUpdate measures the content's speed during a drag, then glides on
 * with it or springs back after the release. Offset is the edge test they share: it returns the
 * correction that brings a position back inside, zero when none is needed. Movement goes through
 * SetContentPosition, which holds a disabled axis still and raises the event only on a real
 * change.
 */
#include "engine/ui/scroll_rect.h"

#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_mask.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// Turns the distance pulled past an edge into the distance shown, which grows ever more slowly and
// stays below `view`. With a view of 550, a pull of 100 gives (1 - 1 / 1.1) * 550 = 50.
float RubberDelta(float over, float view) {
    return (1 - 1 / (std::abs(over) * 0.55f / view + 1)) * view * (over < 0 ? -1.f : 1.f);
}

/// A critically damped spring towards a target; `smoothTime` is roughly the seconds it takes to arrive.
float Spring(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime, x = omega * dt;
    // A rational approximation of e^-x, which avoids calling the exponential.
    const float exp = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * exp;
    float out = target + (change + temp) * exp;
    // True when the step reached or crossed the target; it then lands exactly there with no speed
    // left, so the spring can't swing past. The division needs a `dt` above 0, which LateUpdate
    // ensures.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = (out - target) / dt;
    }
    return out;
}

}  // namespace

void ScrollRect::Awake() {
    if (!GetGameObject().GetComponent<RectMask>()) GetGameObject().AddComponent<RectMask>();
    Content();
}

// New content has no height until someone sets its sizeDelta; RecyclingList does so when it
// measures its rows.
GameObject& ScrollRect::Content() {
    if (GameObject* c = _content.Get()) return *c;
    GameObject& c = GetGameObject().CreateChild("Content");
    RectData& r = c.GetTransform().EnsureRect();
    r.anchorMin = {0, 1};
    r.anchorMax = {1, 1};
    r.pivot = {0.5f, 1};
    r.sizeDelta = {0, 0};
    r.anchoredPosition = {0, 0};
    _content = Handle<GameObject>(c);
    return c;
}

void ScrollRect::SetContent(GameObject& content) { _content = Handle<GameObject>(content); }

glm::vec2 ScrollRect::ContentPosition() { return Content().GetTransform().EnsureRect().anchoredPosition; }

void ScrollRect::SetContentPosition(glm::vec2 p) {
    RectData& r = Content().GetTransform().EnsureRect();
    if (!horizontal) p.x = r.anchoredPosition.x;
    if (!vertical) p.y = r.anchoredPosition.y;
    // Setting the same position again stays silent, so LateUpdate can call this in every frame
    // without flooding listeners.
    if (p == r.anchoredPosition) return;
    r.anchoredPosition = p;
    onValueChanged.Invoke(p);
}

glm::vec2 ScrollRect::ViewSize() const {
    const RectData* r = GetGameObject().GetTransform().Rect();
    return r ? glm::vec2(r->rect.z, r->rect.w) : glm::vec2(0);
}

glm::vec2 ScrollRect::ContentSize() {
    const RectData& c = Content().GetTransform().EnsureRect();
    const glm::vec2 view = ViewSize();
    // Anchors that span an axis contribute the view's size there. In a 300 x 400 view, anchors (0,
    // 1) to (1, 1) with sizeDelta (0, 1000) give 300 x 1000.
    return (c.anchorMax - c.anchorMin) * view + c.sizeDelta;
}

// Tests a position before it is applied. Take a view from y 0 to 400 and content 1000 high,
// anchored and pivoted at the top: position -50 puts its top edge at 350, so the result is 50;
// position 650 puts its bottom edge at 50, so the result is -50.
glm::vec2 ScrollRect::Offset(glm::vec2 position) {
    const RectData& c = Content().GetTransform().EnsureRect();
    const RectData* v = GetGameObject().GetTransform().Rect();
    if (!v) return {0, 0};
    const glm::vec2 viewMin{v->rect.x, v->rect.y}, view{v->rect.z, v->rect.w};
    const glm::vec2 size = ContentSize();
    const glm::vec2 aMin = viewMin + view * c.anchorMin, aMax = viewMin + view * c.anchorMax;
    glm::vec2 lo = aMin + (aMax - aMin) * c.pivot + position - c.pivot * size;
    glm::vec2 hi = lo + size;
    glm::vec2 out{0, 0};
    const bool axes[2] = {horizontal, vertical};
    for (int a = 0; a < 2; ++a) {
        if (!axes[a]) continue;
        // A content smaller than the view is held as if it were as large, around its pivot.
        if (size[a] < view[a]) {
            const float grow = view[a] - size[a];
            lo[a] -= grow * c.pivot[a];
            hi[a] += grow * (1 - c.pivot[a]);
        }
        if (lo[a] > viewMin[a])
            out[a] = viewMin[a] - lo[a];
        else if (hi[a] < viewMin[a] + view[a])
            out[a] = viewMin[a] + view[a] - hi[a];
    }
    return out;
}

glm::vec2 ScrollRect::NormalizedPosition() {
    const glm::vec2 room = ContentSize() - ViewSize();
    // Adding the offset first makes overstretched content read as resting at its edge.
    const glm::vec2 at = ContentPosition() + Offset(ContentPosition());
    // Content anchored at the top: y position 0 shows the top (normalized 1); room shows the bottom.
    glm::vec2 n{room.x > 0 ? std::clamp(-at.x / room.x, 0.f, 1.f) : 0,
                room.y > 0 ? 1 - std::clamp(at.y / room.y, 0.f, 1.f) : 1};
    return n;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 n) {
    const glm::vec2 room = glm::max(ContentSize() - ViewSize(), glm::vec2(0));
    SetContentPosition({-n.x * room.x, (1 - n.y) * room.y});
    StopMovement();
}

float ScrollRect::PixelsPerUnit() const {
    const Canvas* c = GetGameObject().GetComponentInParent<Canvas>();
    return c ? c->ScaleFactor() : 1;
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    const glm::vec2 moved = e.position - e.pressPosition;
    const bool across = passCrossDrags && ((horizontal && !vertical && std::abs(moved.y) > std::abs(moved.x)) ||
                                           (vertical && !horizontal && std::abs(moved.x) > std::abs(moved.y)));
    if (across && GetGameObject().Parent()) {
        GameObject* owner = nullptr;
        if (FindHandler<IDragHandler>(GetGameObject().Parent(), &owner)) {
            // Set before the calls below, because the owner may be a scroller that hands the drag
            // further out and sets its own target. `_dragging` stays false here, so OnDrag ignores
            // this drag. If no ancestor takes drags, this scroller keeps it.
            e.dragTarget = owner;
            if (auto* h = HandlerOn<IInitializePotentialDragHandler>(owner)) h->OnInitializePotentialDrag(e);
            if (auto* h = HandlerOn<IBeginDragHandler>(owner)) h->OnBeginDrag(e);
            return;
        }
    }
    _dragging = true;
    _velocity = {0, 0};
    _dragStartPointer = e.pressPosition;  // the content keeps up with the finger from the press on
    _dragStartContent = ContentPosition();
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!_dragging) return;
    // Computed from the whole distance since the press, not from the last step, so the rubber
    // effect doesn't pile up and the content follows the finger back exactly.
    glm::vec2 p = _dragStartContent + (e.position - _dragStartPointer) / PixelsPerUnit();
    const glm::vec2 offset = Offset(p);
    const glm::vec2 view = ViewSize();
    for (int a = 0; a < 2; ++a)
        if (offset[a] != 0) {
            // Adding the offset gives the edge, and the rubber distance goes back beyond it:
            // position -100 with offset 100 and view 550 becomes 0 - 50 = -50.
            if (elastic)
                p[a] = p[a] + offset[a] - RubberDelta(offset[a], view[a]);
            else
                p[a] += offset[a];
        }
    SetContentPosition(p);
}

void ScrollRect::OnEndDrag(PointerEventData&) { _dragging = false; }

void ScrollRect::OnScroll(PointerEventData& e) {
    glm::vec2 d = e.scrollDelta;
    d.y = -d.y;  // the wheel turned away from the user shows what is above
    // A wheel that turns only on the other axis still moves a scroller with a single axis.
    if (vertical && !horizontal && d.y == 0) d.y = -d.x;
    if (horizontal && !vertical && d.x == 0) d.x = d.y;
    glm::vec2 p = ContentPosition() + d * scrollSensitivity;
    // The wheel stops at the edge even when `elastic` is on.
    p += Offset(p);
    StopMovement();
    SetContentPosition(p);
}

void ScrollRect::LateUpdate() {
    const float dt = Time::UnscaledDeltaTime();
    if (dt <= 0) return;
    glm::vec2 p = ContentPosition();
    if (!_dragging) {
        const glm::vec2 offset = Offset(p);
        for (int a = 0; a < 2; ++a) {
            if (elastic && offset[a] != 0) {
                float speed = _velocity[a];
                p[a] = Spring(p[a], p[a] + offset[a], speed, elasticity, dt);
                // ContentPosition() is still the old position inside this loop, so adding the
                // offset gives the edge. The last hundredth of a unit is skipped to end the
                // spring.
                if (std::abs(p[a] - (ContentPosition()[a] + offset[a])) < 0.01f) {
                    p[a] = ContentPosition()[a] + offset[a];
                    speed = 0;
                }
                _velocity[a] = speed;
            } else if (inertia) {
                // Raising the rate to `dt` makes the slowdown independent of the frame rate: at
                // 0.135, a speed of 1000 falls to 135 after one second.
                _velocity[a] *= std::pow(decelerationRate, dt);
                if (std::abs(_velocity[a]) < 1) _velocity[a] = 0;
                p[a] += _velocity[a] * dt;
            } else {
                _velocity[a] = 0;
            }
        }
        if (!elastic) p += Offset(p);
        SetContentPosition(p);
    } else if (inertia) {
        // Blends in the speed since the last frame, 20% at a `dt` of 0.02, so one uneven frame
        // doesn't decide the fling. OnEndDrag leaves the result for the glide.
        const glm::vec2 v = (p - _previous) / dt;
        _velocity = _velocity + (v - _velocity) * std::min(1.f, dt * 10);
    }
    if (!horizontal) _velocity.x = 0;
    if (!vertical) _velocity.y = 0;
    // Recorded outside drags too, so that a new drag measures its first step from where the
    // content really was.
    _previous = ContentPosition();
}

}  // namespace Engine

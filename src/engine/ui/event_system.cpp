/*
 * Turns the frame's touches into calls on UI handler interfaces. Update looks up the finger's
 * stored event and passes it to Press, Move or Release by phase; Press picks the object to press
 * and the one to drag, and the later phases work on those two choices. Raycast finds the graphic
 * under a pixel, and Hits tests one graphic along with the masks above it. ReachableButtons runs
 * the same raycast and handler search at button centres, so its answer follows the path a real tap
 * takes.
 */
#include "engine/ui/event_system.h"

#include "engine/platform/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_mask.h"

#include <algorithm>

namespace Engine {

namespace {

// Maps the pixel back into the object's own space, so rotation and scale need no separate
// handling. The mask walk begins at the parent, so a RectMask on the graphic's own object does not
// clip it.
bool Hits(const Canvas& canvas, const Graphic& g, glm::vec2 pixel) {
    const GameObject& o = g.GetGameObject();
    const glm::vec3 local = glm::inverse(canvas.ObjectToPixels(o.GetTransform())) * glm::vec4(pixel, 0, 1);
    if (!g.HitsLocal(glm::vec2(local))) return false;
    for (const GameObject* up = o.Parent(); up; up = up->Parent())
        if (auto* mask = up->GetComponent<RectMask>(); mask && mask->Enabled()) {
            const glm::vec3 l = glm::inverse(canvas.ObjectToPixels(up->GetTransform())) * glm::vec4(pixel, 0, 1);
            const glm::vec4 r = up->GetTransform().Rect() ? up->GetTransform().Rect()->rect : glm::vec4(0);
            if (l.x < r.x || l.y < r.y || l.x > r.x + r.z || l.y > r.y + r.w) return false;
        }
    return true;
}

}  // namespace

Graphic* EventSystem::Raycast(glm::vec2 pixel) {
    std::vector<Canvas*> canvases = Canvas::All();
    // Top-most first: higher layer, then higher order, then the later enabled.
    std::stable_sort(canvases.begin(), canvases.end(), [](Canvas* a, Canvas* b) {
        if (a->SortingLayer() != b->SortingLayer()) return a->SortingLayer() > b->SortingLayer();
        return a->SortingOrder() > b->SortingOrder();
    });
    for (Canvas* c : canvases) c->UpdateLayout();
    std::vector<Graphic*> graphics;
    for (Canvas* c : canvases) {
        graphics.clear();
        c->CollectGraphics(graphics);
        // Walked backwards because a later graphic lies over an earlier one; the first hit ends
        // the search.
        for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
            Graphic* g = *it;
            if (!g->raycastTarget) continue;
            if (!CanvasGroup::Of(g->GetGameObject()).blocksRaycasts) continue;
            if (Hits(*c, *g, pixel)) return g;
        }
    }
    return nullptr;
}

std::vector<EventSystem::ReachableButton> EventSystem::ReachableButtons() {
    std::vector<ReachableButton> out;
    for (Canvas* c : Canvas::All()) {
        std::vector<Button*> buttons;
        c->GetGameObject().GetComponentsInChildren<Button>(buttons);
        for (Button* b : buttons) {
            if (!b->IsActiveAndEnabled() || !b->IsInteractable()) continue;
            if (b->GetGameObject().GetComponentInParent<Canvas>() != c) continue;  // its own nested canvas lists it
            c->UpdateLayout();
            glm::vec2 corners[4];
            PixelCorners(*c, b->GetTransform(), corners);
            const glm::vec2 center = (corners[0] + corners[2]) * 0.5f;
            Graphic* hit = Raycast(center);
            GameObject* owner = nullptr;
            // The hit may be a child such as the caption, so the handler search climbs from it. A
            // button covered by another graphic fails here.
            if (!hit || FindHandler<IPointerClickHandler>(&hit->GetGameObject(), &owner) != b) continue;
            ReachableButton r{b->GetGameObject().Name(), {}, center};
            if (auto* label = b->GetGameObject().GetComponentInChildren<Label>()) r.text = label->PlainText();
            out.push_back(std::move(r));
        }
    }
    return out;
}

void EventSystem::OnEnable() { _current = this; }

void EventSystem::OnDisable() {
    if (_current == this) _current = nullptr;
    _pointers.clear();
}

void EventSystem::Press(PointerEventData& e) {
    Graphic* hit = Raycast(e.position);
    GameObject* start = hit ? &hit->GetGameObject() : nullptr;
    e.pressPosition = e.position;
    e.dragging = false;
    e.pressed = nullptr;
    e.dragTarget = nullptr;
    GameObject* owner = nullptr;
    if (auto* h = FindHandler<IPointerDownHandler>(start, &owner)) {
        e.pressed = owner;
        h->OnPointerDown(e);
    } else if (FindHandler<IPointerClickHandler>(start, &owner)) {
        // Without a down handler the click handler's object is still remembered, because Release
        // compares it with the object under the pointer.
        e.pressed = owner;
    }
    // Searched apart from the press, so a button inside a scrolling list can be pressed while the
    // list becomes the drag target.
    if (FindHandler<IDragHandler>(start, &owner)) {
        e.dragTarget = owner;
        if (auto* h = HandlerOn<IInitializePotentialDragHandler>(owner)) h->OnInitializePotentialDrag(e);
    }
}

void EventSystem::Move(PointerEventData& e) {
    // The distance is taken from the press point, not from the last frame: with a threshold of 10,
    // an offset of (6, 8) starts the drag. Coming back closer does not end it.
    if (!e.dragging && e.dragTarget && glm::distance(e.position, e.pressPosition) >= dragThreshold) {
        e.dragging = true;
        if (auto* h = HandlerOn<IBeginDragHandler>(e.dragTarget)) h->OnBeginDrag(e);
    }
    if (e.dragging && e.dragTarget)
        if (auto* h = HandlerOn<IDragHandler>(e.dragTarget)) h->OnDrag(e);
}

void EventSystem::Release(PointerEventData& e) {
    if (e.pressed)
        if (auto* h = HandlerOn<IPointerUpHandler>(e.pressed)) h->OnPointerUp(e);
    // A drag suppresses the click. Dragging needs a drag target, so without one the pointer may
    // wander far and still click if it ends over the pressed object.
    if (e.pressed && !e.dragging) {
        Graphic* hit = Raycast(e.position);
        GameObject* owner = nullptr;
        auto* click = FindHandler<IPointerClickHandler>(hit ? &hit->GetGameObject() : nullptr, &owner);
        if (click && owner == e.pressed) click->OnPointerClick(e);
    }
    if (e.dragging && e.dragTarget)
        if (auto* h = HandlerOn<IEndDragHandler>(e.dragTarget)) h->OnEndDrag(e);
}

void EventSystem::Update() {
    for (const Touch& t : Input::Touches()) {
        PointerEventData& e = _pointers[t.fingerId];
        e.pointerId = t.fingerId;
        e.delta = t.position - e.position;
        e.position = t.position;
        // Objects destroyed since the last frame no longer take events.
        if (e.pressed && !_handles[t.fingerId].first) e.pressed = nullptr;
        if (e.dragTarget && !_handles[t.fingerId].second) e.dragTarget = nullptr;
        switch (t.phase) {
            case TouchPhase::Began:
                e.delta = {0, 0};
                Press(e);
                break;
            case TouchPhase::Moved:
                Move(e);
                break;
            case TouchPhase::Stationary:
                break;
            case TouchPhase::Ended:
                // Applies the final position first, so that a touch crossing the threshold in its
                // last frame ends as a drag and not as a click.
                Move(e);
                Release(e);
                break;
            case TouchPhase::Canceled:
                e.dragging = e.dragging && e.dragTarget;
                if (e.dragging)
                    if (auto* h = HandlerOn<IEndDragHandler>(e.dragTarget)) h->OnEndDrag(e);
                if (e.pressed)
                    if (auto* h = HandlerOn<IPointerUpHandler>(e.pressed)) h->OnPointerUp(e);
                e.pressed = e.dragTarget = nullptr;
                break;
        }
        // The event holds raw pointers; these handles let the next frame notice that an object was
        // destroyed in between. They are renewed after the phase because Press may have chosen new
        // objects.
        _handles[t.fingerId] = {Handle<GameObject>(e.pressed), Handle<GameObject>(e.dragTarget)};
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
            _pointers.erase(t.fingerId);
            _handles.erase(t.fingerId);
        }
    }
    if (Input::ScrollDelta() != glm::vec2(0)) {
        // The wheel uses a temporary event, so the stored presses and drags are left alone.
        PointerEventData e;
        e.position = Input::PointerPosition();
        e.scrollDelta = Input::ScrollDelta();
        Graphic* hit = Raycast(e.position);
        if (auto* h = FindHandler<IScrollHandler>(hit ? &hit->GetGameObject() : nullptr)) h->OnScroll(e);
    }
}

}  // namespace Engine

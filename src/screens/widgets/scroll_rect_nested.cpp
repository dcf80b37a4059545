#include "screens/widgets/scroll_rect_nested.h"

#include "engine/scene/game_object.h"
#include "engine/ui/scroll_rect.h"

#include <cmath>

namespace Cadenzo {

bool ScrollRectNested::RoutesToParent(glm::vec2 delta, bool horizontal, bool vertical, float buffer) {
    const float dx = std::abs(delta.x), dy = std::abs(delta.y);
    // A view that scrolls on neither axis passes on every drag but one exactly on the margin's line.
    return (!horizontal && dx > dy + buffer) || (!vertical && dx < dy + buffer);
}

Engine::ScrollRect* ScrollRectNested::Own() const { return GetGameObject().GetComponent<Engine::ScrollRect>(); }

Engine::ScrollRect* ScrollRectNested::Parent() const {
    Engine::GameObject* parent = GetGameObject().Parent();
    return parent ? parent->GetComponentInParent<Engine::ScrollRect>() : nullptr;
}

void ScrollRectNested::OnInitializePotentialDrag(Engine::PointerEventData& e) {
    if (Engine::ScrollRect* parent = Parent()) parent->OnInitializePotentialDrag(e);
    if (Engine::ScrollRect* own = Own()) own->OnInitializePotentialDrag(e);
}

void ScrollRectNested::OnBeginDrag(Engine::PointerEventData& e) {
    Engine::ScrollRect* own = Own();
    Engine::ScrollRect* parent = Parent();
    // The direction of this event's own movement decides, not the whole way since the press: a drag that starts
    // slowly along the view and turns quickly across it goes to the enclosing view.
    routeToParent = own && parent && RoutesToParent(e.delta, own->horizontal, own->vertical, buffer);
    if (routeToParent) {
        // The rest of the drag goes straight to the enclosing view.
        e.dragTarget = &parent->GetGameObject();
        parent->OnBeginDrag(e);
    } else if (own) {
        // The drag is this view's: its scroll view must not hand it on by a test of its own.
        own->passCrossDrags = false;
        own->OnBeginDrag(e);
    }
}

void ScrollRectNested::OnDrag(Engine::PointerEventData& e) {
    Engine::ScrollRect* target = routeToParent ? Parent() : Own();
    if (target) target->OnDrag(e);
}

void ScrollRectNested::OnEndDrag(Engine::PointerEventData& e) {
    Engine::ScrollRect* target = routeToParent ? Parent() : Own();
    if (target) target->OnEndDrag(e);
    routeToParent = false;
}

void ScrollRectNested::OnScroll(Engine::PointerEventData& e) {
    Engine::ScrollRect* own = Own();
    Engine::ScrollRect* parent = Parent();
    // A wheel turns vertically: a row that only scrolls sideways passes it on.
    const bool toParent = own && parent && RoutesToParent(e.scrollDelta, own->horizontal, own->vertical, buffer);
    if (Engine::ScrollRect* target = toParent ? parent : own) target->OnScroll(e);
}

}  // namespace Cadenzo

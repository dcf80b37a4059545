#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_handlers.h"

namespace Engine {
class ScrollRect;
}

namespace Cadenzo {

/// Sits before a scroll view on its object and hands a drag (or a wheel turn) in the direction that view cannot
/// scroll to the scroll view it sits in: a horizontal row in a vertical page scrolls the page on a vertical drag.
class ScrollRectNested final : public Engine::Component,
                               public Engine::IInitializePotentialDragHandler,
                               public Engine::IBeginDragHandler,
                               public Engine::IDragHandler,
                               public Engine::IEndDragHandler,
                               public Engine::IScrollHandler {
public:
    /// Margin of the direction test, in pointer units.
    float buffer = 0;
    /// The current drag belongs to the enclosing scroll view.
    bool routeToParent = false;

    /// Whether a drag that starts with `delta` belongs to the enclosing view of a view that scrolls as given.
    static bool RoutesToParent(glm::vec2 delta, bool horizontal, bool vertical, float buffer);

    void OnInitializePotentialDrag(Engine::PointerEventData& e) override;
    void OnBeginDrag(Engine::PointerEventData& e) override;
    void OnDrag(Engine::PointerEventData& e) override;
    void OnEndDrag(Engine::PointerEventData& e) override;
    void OnScroll(Engine::PointerEventData& e) override;

private:
    Engine::ScrollRect* Own() const;
    Engine::ScrollRect* Parent() const;
};

}  // namespace Cadenzo

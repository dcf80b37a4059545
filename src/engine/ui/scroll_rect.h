#pragma once

#include "engine/core/event.h"
#include "engine/core/life.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_handlers.h"

#include <glm/glm.hpp>

namespace Engine {

/// A viewport (its own object, clipped) over a larger content object that the finger drags, that glides on after
/// a fling and springs back from its edges. A drag across the only axis of a scroller goes to the enclosing
/// scroller, so a horizontal carousel sits inside a vertical list.
class ScrollRect final : public Component,
                         public IInitializePotentialDragHandler,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler,
                         public IScrollHandler {
public:
    bool horizontal = false, vertical = true;
    /// Edges pull back like a spring (true) or stop the content hard; true by default.
    bool elastic = true;
    /// Seconds the spring takes to bring an overstretched content back; 0.1 by default.
    float elasticity = 0.1f;
    bool inertia = true;
    /// The fraction of the speed left after a second of gliding; 0.135 by default.
    float decelerationRate = 0.135f;
    /// Canvas units per wheel line; 60 by default.
    float scrollSensitivity = 60;
    /// A drag that starts across the only axis goes to the enclosing scroller; true by default. Off when another
    /// component on the object decides where drags go.
    bool passCrossDrags = true;

    /// Raised with the content position whenever it moves.
    Event<glm::vec2> onValueChanged;

    /// The scrolled object; created on first use as a child that spans the width and is anchored at the top.
    GameObject& Content();
    void SetContent(GameObject& content);
    /// The anchored position of the content (canvas units).
    glm::vec2 ContentPosition();
    void SetContentPosition(glm::vec2 p);
    /// Canvas units per second.
    glm::vec2 Velocity() const { return _velocity; }
    void StopMovement() { _velocity = {0, 0}; }
    bool IsDragging() const { return _dragging; }
    /// The viewport and content sizes (canvas units).
    glm::vec2 ViewSize() const;
    glm::vec2 ContentSize();
    /// 0 to 1 per axis: x from the left, y from the bottom (1: the top).
    glm::vec2 NormalizedPosition();
    void SetNormalizedPosition(glm::vec2 p);

    void OnInitializePotentialDrag(PointerEventData& e) override { _velocity = {0, 0}; }
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    /// How far the content must move to be back inside its bounds, per axis.
    glm::vec2 Offset(glm::vec2 position);
    float PixelsPerUnit() const;
    Handle<GameObject> _content;
    glm::vec2 _velocity{0}, _dragStartContent{0}, _dragStartPointer{0}, _previous{0};
    bool _dragging = false;
    bool _passed = false;
};

}  // namespace Engine

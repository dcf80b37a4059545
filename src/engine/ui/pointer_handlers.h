#pragma once

#include <glm/glm.hpp>

namespace Engine {

class GameObject;

/// One pointer (a finger, or the mouse) as the event system routes it. Positions are render pixels.
struct PointerEventData {
    int pointerId = 0;
    glm::vec2 position{0};
    glm::vec2 delta{0};
    glm::vec2 pressPosition{0};
    /// Wheel lines this frame (scroll events only).
    glm::vec2 scrollDelta{0};
    GameObject* pressed = nullptr;     ///< the object that took the press
    GameObject* dragTarget = nullptr;  ///< the object that takes the drag; a handler may hand it on
    bool dragging = false;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
/// Press and release on the same object without a drag in between.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
/// Told at the press when this object would take a drag (a scroller stops gliding).
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& e) = 0;
};

/// The nearest object from `start` upwards with an enabled component implementing `H`, and that component.
template <class H>
H* FindHandler(GameObject* start, GameObject** owner = nullptr);
/// The enabled component of exactly `object` implementing `H`.
template <class H>
H* HandlerOn(GameObject* object);

}  // namespace Engine

#include "engine/scene/game_object.h"

namespace Engine {

template <class H>
H* FindHandler(GameObject* start, GameObject** owner) {
    for (GameObject* o = start; o; o = o->Parent())
        for (auto& c : o->Components())
            if (auto* h = dynamic_cast<H*>(c.get()); h && c->IsActiveAndEnabled()) {
                if (owner) *owner = o;
                return h;
            }
    return nullptr;
}

template <class H>
H* HandlerOn(GameObject* object) {
    if (!object) return nullptr;
    for (auto& c : object->Components())
        if (auto* h = dynamic_cast<H*>(c.get()); h && c->IsActiveAndEnabled()) return h;
    return nullptr;
}

}  // namespace Engine

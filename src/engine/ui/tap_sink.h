#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_handlers.h"

namespace Engine {

/// Takes the presses and taps on its object (and on those of its descendants that have no handler of their own) and
/// does nothing with them, so that a tap handler further up, such as a backdrop that closes a popup, does not get
/// them. Drags still go to the nearest drag handler.
class TapSink final : public Component, public IPointerDownHandler, public IPointerClickHandler {
public:
    void OnPointerDown(PointerEventData&) override {}
    void OnPointerClick(PointerEventData&) override {}
};

}  // namespace Engine

#pragma once

#include "engine/core/event.h"
#include "engine/core/life.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_handlers.h"

namespace Engine {

/// A value picked by pressing or dragging along the object's rectangle; a fill and a handle follow it.
class Slider final : public Component,
                     public IPointerDownHandler,
                     public IInitializePotentialDragHandler,
                     public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Event<float> onValueChanged;
    float minValue = 0, maxValue = 1;
    bool wholeNumbers = false;
    bool interactable = true;
    Direction direction = Direction::LeftToRight;
    /// Stretched from the start to the value; optional.
    Handle<GameObject> fill;
    /// Placed at the value; optional.
    Handle<GameObject> handle;

    float Value() const { return _value; }
    /// Clamps (and rounds with whole numbers); raises onValueChanged on a change unless `notify` is false.
    void SetValue(float v, bool notify = true);
    /// 0 to 1.
    float NormalizedValue() const;
    void SetNormalizedValue(float n) { SetValue(minValue + (maxValue - minValue) * n); }

    void OnPointerDown(PointerEventData& e) override { Follow(e); }
    void OnInitializePotentialDrag(PointerEventData&) override {}
    void OnDrag(PointerEventData& e) override { Follow(e); }

protected:
    void LateUpdate() override { UpdateVisuals(); }

private:
    void Follow(PointerEventData& e);
    void UpdateVisuals();
    float _value = 0;
};

}  // namespace Engine

#pragma once

#include "engine/core/event.h"
#include "engine/graphics/color.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_handlers.h"

namespace Engine {

class Graphic;

/// A tap target: clicked by a press and a release inside it with no drag between. While pressed it tints its
/// target graphic (the tint multiplies the graphic's own colour) and scales its object; when not interactable (itself
/// or through a canvas group) it shows the disabled tint and ignores taps.
class Button : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    Event<> onClick;

    bool interactable = true;
    /// The tinted graphic; nullptr: the first graphic on the object.
    Graphic* targetGraphic = nullptr;
    Color normalTint = Color::White();
    Color pressedTint{0.78f, 0.78f, 0.78f, 1};
    Color disabledTint{0.78f, 0.78f, 0.78f, 0.5f};
    /// Scale of the object while pressed; 0.95 by default.
    float pressedScale = 0.95f;

    /// Interactable here and in every enclosing canvas group.
    bool IsInteractable() const;
    bool IsPressed() const { return _pressed; }

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerClick(PointerEventData& e) override;

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    Graphic* Target() const;
    bool _pressed = false;
    bool _scaled = false;
};

}  // namespace Engine

/*
 * Turns a pointer position into a value within the slider's range and lays out the fill and handle
 * to match. Presses and drags both go through Follow, which converts the pointer to a fraction
 * along the slide axis and ends in SetValue, as changes made from code do. The layout is redone
 * when the value changes and again in LateUpdate, so edits to the public range or direction show
 * without a call.
 */
#include "engine/ui/slider.h"

#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"

#include <algorithm>
#include <cmath>

namespace Engine {

// An empty or reversed range reads as 0, which also avoids dividing by zero.
float Slider::NormalizedValue() const { return maxValue > minValue ? (_value - minValue) / (maxValue - minValue) : 0; }

void Slider::SetValue(float v, bool notify) {
    // The bounds are put in order first because std::clamp is undefined when its low bound exceeds
    // its high one.
    v = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (wholeNumbers) v = std::round(v);
    // Compared after rounding, so a drag that stays on the same whole number raises no further
    // events.
    if (v == _value) return;
    _value = v;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(v);
}

void Slider::Follow(PointerEventData& e) {
    if (!interactable || !CanvasGroup::Of(GetGameObject()).interactable) return;
    const Canvas* canvas = GetGameObject().GetComponentInParent<Canvas>();
    const RectData* r = GetTransform().Rect();
    if (!canvas || !r || r->rect.z <= 0 || r->rect.w <= 0) return;
    // The inverse matrix takes the pointer from canvas pixels to the object's own space. With a
    // rectangle starting at x = -100 and 200 wide, a local x of 50 gives n.x = 0.75.
    const glm::vec4 local = glm::inverse(canvas->ObjectToPixels(GetTransform())) * glm::vec4(e.position, 0, 1);
    const glm::vec2 n{(local.x - r->rect.x) / r->rect.z, (local.y - r->rect.y) / r->rect.w};
    float t = 0;
    switch (direction) {
        case Direction::LeftToRight:
            t = n.x;
            break;
        case Direction::RightToLeft:
            t = 1 - n.x;
            break;
        case Direction::BottomToTop:
            t = n.y;
            break;
        case Direction::TopToBottom:
            t = 1 - n.y;
            break;
    }
    SetNormalizedValue(std::clamp(t, 0.f, 1.f));
}

void Slider::UpdateVisuals() {
    // Clamped again because the range fields can change without _value moving.
    const float n = std::clamp(NormalizedValue(), 0.f, 1.f);
    const bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
    const bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    const int axis = horizontal ? 0 : 1;
    if (GameObject* f = fill.Get()) {
        RectData& r = f->GetTransform().EnsureRect();
        // At n = 0.25 a reversed fill spans 0.75 to 1, a normal one 0 to 0.25.
        r.anchorMin[axis] = reversed ? 1 - n : 0;
        r.anchorMax[axis] = reversed ? 1 : n;
    }
    if (GameObject* h = handle.Get()) {
        RectData& r = h->GetTransform().EnsureRect();
        r.anchorMin[axis] = r.anchorMax[axis] = reversed ? 1 - n : n;
    }
}

}  // namespace Engine

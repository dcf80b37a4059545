#pragma once

#include "engine/core/life.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_handlers.h"

#include <glm/glm.hpp>

#include <map>
#include <string>
#include <vector>

namespace Engine {

class Canvas;
class Graphic;

/// Routes touches, the mouse and the wheel to the UI: each frame it raycasts against the raycast-target graphics
/// of every enabled canvas, top-most first (canvas sorting layer and order, then the later in the hierarchy), and
/// calls the handler interfaces of the hit object or its nearest ancestor that has one.
class EventSystem final : public Component {
public:
    /// Render pixels a pointer travels before a press turns into a drag; 10 by default.
    float dragThreshold = 10;

    static EventSystem* Current() { return _current; }

    /// The top-most graphic under a point in render pixels, or nullptr.
    static Graphic* Raycast(glm::vec2 pixel);

    struct ReachableButton {
        std::string name, text;
        glm::vec2 center{0};  ///< render pixels
    };
    /// Every interactable button that a tap at its centre would reach now.
    static std::vector<ReachableButton> ReachableButtons();

    int ExecutionOrder() const override { return -1000; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Press(PointerEventData& e);
    void Move(PointerEventData& e);
    void Release(PointerEventData& e);
    std::map<int, PointerEventData> _pointers;
    std::map<int, std::pair<Handle<GameObject>, Handle<GameObject>>> _handles;
    static inline EventSystem* _current = nullptr;
};

}  // namespace Engine

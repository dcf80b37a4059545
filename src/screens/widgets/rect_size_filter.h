#pragma once

#include "engine/core/task.h"
#include "engine/scene/component.h"

#include <glm/vec2.hpp>

namespace Cadenzo {

/// Makes a rectangle follow the size of another one, plus an offset, one frame after it is asked (when the other
/// one has been laid out): the discovery detail's header follows its text.
class RectSizeFilter final : public Engine::Component {
public:
    Engine::Handle<Engine::GameObject> rtFollower;
    glm::vec2 offset{0, 0};
    bool freezeX = false, freezeY = false;
    /// The rectangle resized; its own object when not set.
    Engine::Handle<Engine::GameObject> rectTransform;

    void ReSizeRectTransform() { ResizeRectTransformAsync().Forget(); }
    Engine::Task<> ResizeRectTransformAsync();

protected:
    void OnEnable() override { ReSizeRectTransform(); }
};

}  // namespace Cadenzo

#pragma once

#include "engine/scene/component.h"

#include <glm/glm.hpp>

namespace Engine {
class Image;
}

namespace Cadenzo {

/// Scrolls a tiled background: the image's texture window keeps its size and moves by `scrollDelta` every
/// second. The picture must be a texture of its own that repeats, not a part of an atlas.
class ScrollerBGUI final : public Engine::Component {
public:
    Engine::Handle<Engine::Image> _img;
    /// Texture coordinates per second.
    glm::vec2 scrollDelta{0.1f, 0.1f};

protected:
    void Update() override;
};

}  // namespace Cadenzo

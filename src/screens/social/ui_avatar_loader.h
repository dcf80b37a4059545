#pragma once

#include "engine/scene/component.h"

namespace Engine {
class Image;
}

namespace Cadenzo {

/// Marks the image an avatar picture is shown on, for whatever loads one into it; it does nothing itself.
class UIAvatarLoader final : public Engine::Component {
public:
    Engine::Handle<Engine::Image> _avatarImage;
};

}  // namespace Cadenzo

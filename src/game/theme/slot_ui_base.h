#pragma once

#include "engine/core/task.h"
#include "engine/graphics/sprite.h"

#include <memory>
#include <optional>
#include <string>

namespace Cadenzo {

/// One loadable picture.
class SlotUIBase {
public:
    virtual ~SlotUIBase() = default;

    /// nullptr until loaded, and when loading failed.
    std::shared_ptr<Engine::Sprite> sprite;
    std::string spriteUrl;
    /// Tried when `spriteUrl` fails; may be absent.
    std::optional<std::string> fallbackSpriteUrl;
    bool embed = false;

    /// Loads nothing here.
    virtual Engine::Task<> LoadSprite() { co_return; }
    /// Pictures stay in the loader's memory cache for the life of the process: nothing to release.
    virtual void ClearFromMemory() {}
};

}  // namespace Cadenzo

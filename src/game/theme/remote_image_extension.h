#pragma once

#include "engine/core/task.h"
#include "engine/graphics/sprite.h"
#include "game/theme/theme_slot_type.h"

#include <functional>
#include <memory>
#include <string>

namespace Cadenzo {

/// Loads a remote picture as a sprite cut by its slot type's preset (pivot in the centre). Sprites are kept in
/// memory for the life of the process, keyed by address, cut and embed flag, so a picture seen once loads at once.
class RemoteImageExtension final {
public:
    /// Fetches a picture's texture; nullptr when every source failed. The web loader by default.
    using TextureFetch =
        std::function<Engine::Task<std::shared_ptr<Engine::Texture>>(const std::string& url, bool useLocalFirst)>;

    /// nullptr and "Load remote sprite failed: <url>" when the picture does not load.
    static Engine::Task<std::shared_ptr<Engine::Sprite>> GetSpriteAsync(std::string url, ThemeSlotType slot, bool embed,
                                                                        bool useLocalFirst = false);

    /// Replaces the fetch (nullptr: the web loader) and empties the memory cache.
    static void SetTextureFetch(TextureFetch fetch);
    static void ClearCache();
};

}  // namespace Cadenzo

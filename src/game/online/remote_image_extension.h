#pragma once

#include "engine/core/task.h"
#include "engine/graphics/sprite.h"
#include "game/theme/theme_sprite_create_config.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace Engine {
class Image;
class Texture;
}  // namespace Engine

namespace Cadenzo {

/// Turns the address of a picture on the file server into a sprite, downloaded once through the web loader with
/// its disk cache and kept for the rest of the process: a later request for the same picture and the same cut is
/// answered with the same sprite. Main thread only.
class RemoteImageExtension final {
public:
    using SpritePtr = std::shared_ptr<Engine::Sprite>;

    /// One texture load: the address and the web loader's flags.
    struct TextureRequest {
        std::string url;
        bool embed = false;
        bool useLocalFirst = false;
    };
    using TextureLoader = std::function<Engine::Task<std::shared_ptr<Engine::Texture>>(TextureRequest)>;

    /// Download seconds before a load gives up.
    static constexpr int kTimeoutSeconds = 15;

    /// The default cut: 100 pixels per unit, no border.
    static Engine::Task<SpritePtr> GetSpriteAsync(std::string imageUrl);
    /// The sprite, or null for an empty address or a failed load (logged, not cached, so a later call tries again).
    static Engine::Task<SpritePtr> GetSpriteAsync(std::string imageUrl, ThemeSpriteCreateConfig createConfig,
                                                  bool embed = false, bool useLocalFirst = false);
    /// The cut of a theme slot (`ThemeSpriteCreateConfigProvider`).
    static Engine::Task<SpritePtr> GetSpriteAsync(std::string imageUrl, ThemeSlotType slotType, bool embed,
                                                  bool useLocalFirst = false) {
        return GetSpriteAsync(std::move(imageUrl), ThemeSpriteCreateConfigProvider::GetConfig(slotType), embed,
                              useLocalFirst);
    }
    /// Starts `GetSpriteAsync(imageUrl)` and hands its answer, null included, to `callback` (may be empty).
    static void GetSprite(std::string imageUrl, std::function<void(SpritePtr)> callback);
    /// Loads the picture and, when it arrives, shows it on `image` and activates the image's object. Nothing
    /// happens when the load fails, when the image is gone by then, or when `stillWanted` (if given) says the
    /// image no longer asks for this picture: a recycled cell that shows another item by then.
    static void LoadInto(Engine::Image& image, std::string imageUrl, std::function<bool()> stillWanted = {},
                         ThemeSpriteCreateConfig createConfig = {});

    /// The cache key of one picture and cut.
    static std::string CacheKey(const std::string& imageUrl, const ThemeSpriteCreateConfig& createConfig, bool embed);
    static std::size_t CacheSize() { return Cache().size(); }

    /// Replaces how textures are loaded (the web loader by default); an empty loader restores it. For tests.
    static void SetTextureLoader(TextureLoader loader);
    /// Forgets every cached sprite. For tests.
    static void ClearCache() { Cache().clear(); }

private:
    static std::map<std::string, SpritePtr>& Cache();
    static Engine::Task<std::shared_ptr<Engine::Texture>> LoadTexture(TextureRequest request);
    static Engine::Task<> CallBack(std::string imageUrl, std::function<void(SpritePtr)> callback);
};

/// Shows `sprite` on `image` and keeps it alive for as long as the image shows it (the web loader's memory cache
/// only holds what someone else holds). A null sprite clears the image.
void ShowSprite(Engine::Image& image, RemoteImageExtension::SpritePtr sprite);

}  // namespace Cadenzo

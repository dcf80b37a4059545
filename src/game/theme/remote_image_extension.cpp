/*
 * Turns a picture address and slot type into a sprite, fetching the texture only when the cache
 * has no match. GetSpriteAsync looks up the slot's cut, searches the cache, then awaits either the
 * replacement fetch or the web loader, and stores the sprite it builds. The cache and the
 * replacement fetch are shared by the whole process, so changing the fetch affects later loads
 * everywhere.
 */
#include "game/theme/remote_image_extension.h"

#include "engine/core/log.h"
#include "game/theme/theme_sprite_create_config.h"
#include "kit/web/a_web_request_handle.h"

#include <map>
#include <tuple>

namespace Cadenzo {

namespace {

constexpr int kTimeoutSeconds = 15;

using CacheKey = std::tuple<std::string, float, float, float, float, float, bool>;

std::map<CacheKey, std::shared_ptr<Engine::Sprite>>& Cache() {
    static std::map<CacheKey, std::shared_ptr<Engine::Sprite>> cache;
    return cache;
}

RemoteImageExtension::TextureFetch& Fetch() {
    static RemoteImageExtension::TextureFetch fetch;
    return fetch;
}

Engine::Task<std::shared_ptr<Engine::Texture>> FetchFromWeb(std::string url, bool useLocalFirst) {
    co_return co_await CoreKit::Webloader2::ToWebRequestHandle(std::move(url))
        .SetLocalCache(true)
        .SetLimitConcurrentRequests(true)
        .SetTimeout(kTimeoutSeconds)
        .SetUseLocalFirst(useLocalFirst)
        .LoadAsTexture();
}

}  // namespace

Engine::Task<std::shared_ptr<Engine::Sprite>> RemoteImageExtension::GetSpriteAsync(std::string url, ThemeSlotType slot,
                                                                                   bool embed, bool useLocalFirst) {
    const ThemeSpriteCreateConfig config = ThemeSpriteCreateConfigProvider::GetConfig(slot);
    // The key holds the cut instead of the slot type, so two slots with equal presets share one
    // sprite.
    const CacheKey key{url,  config.PixelsPerUnit, config.Border.x, config.Border.y, config.Border.z, config.Border.w,
                       embed};
    if (auto it = Cache().find(key); it != Cache().end()) co_return it->second;
    std::shared_ptr<Engine::Texture> texture;
    try {
        texture = Fetch() ? co_await Fetch()(url, useLocalFirst) : co_await FetchFromWeb(url, useLocalFirst);
    } catch (const Engine::OperationCanceled&) {
        // Cancellation reaches the caller as an exception, not as the nullptr that means a failed
        // load.
        throw;
    } catch (const std::exception& e) {
        Engine::Log::Warning("Load remote sprite failed: {} ({})", url, e.what());
        // Nothing is cached on failure, so the next request for this picture fetches again.
        co_return nullptr;
    }
    if (!texture) {
        Engine::Log::Warning("Load remote sprite failed: " + url);
        co_return nullptr;
    }
    auto sprite = std::make_shared<Engine::Sprite>(Engine::Sprite::Whole(texture, config.PixelsPerUnit));
    if (config.HasBorder()) sprite->border = config.Border;
    Cache()[key] = sprite;
    co_return sprite;
}

void RemoteImageExtension::SetTextureFetch(TextureFetch fetch) {
    Fetch() = std::move(fetch);
    // Sprites from the previous fetch must not answer later requests.
    ClearCache();
}

void RemoteImageExtension::ClearCache() { Cache().clear(); }

}  // namespace Cadenzo

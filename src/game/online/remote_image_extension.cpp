/*
 * Loads pictures as sprites and puts them on images. A request builds a key from the address and
 * cut, looks in the process-wide cache, and only on a miss waits for a texture, wraps it in a
 * sprite and stores it. The callback and image entry points both run through that one path without
 * making their caller wait. Showing a sprite also stores a shared reference on the image's own
 * object, because the frame handed to the image carries only a raw texture pointer.
 */
#include "game/online/remote_image_extension.h"

#include "engine/core/log.h"
#include "engine/core/text_format.h"
#include "engine/graphics/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "kit/web/a_web_request_handle.h"

namespace Cadenzo {

namespace {
// A function-local static is built on first use, so the order in which source files initialise
// their globals does not matter.
RemoteImageExtension::TextureLoader& Loader() {
    static RemoteImageExtension::TextureLoader loader;
    return loader;
}

/// Holds the sprite its image shows.
class SpriteHolder final : public Engine::Component {
public:
    // Shared with the cache, so clearing the cache does not free a texture still on screen.
    RemoteImageExtension::SpritePtr sprite;
};
}  // namespace

std::map<std::string, RemoteImageExtension::SpritePtr>& RemoteImageExtension::Cache() {
    static std::map<std::string, SpritePtr> cache;
    return cache;
}

void RemoteImageExtension::SetTextureLoader(TextureLoader loader) { Loader() = std::move(loader); }

// The key holds everything that shapes the sprite plus the embed flag, so one picture with two
// borders gets two entries. `useLocalFirst` is left out: it affects only the request that does the
// loading.
std::string RemoteImageExtension::CacheKey(const std::string& imageUrl, const ThemeSpriteCreateConfig& createConfig,
                                           bool embed) {
    const glm::vec4& b = createConfig.Border;
    return imageUrl + "|" + Engine::FormatShortest(createConfig.PixelsPerUnit) + "|" + Engine::FormatShortest(b.x) +
           "," + Engine::FormatShortest(b.y) + "," + Engine::FormatShortest(b.z) + "," + Engine::FormatShortest(b.w) +
           "|" + (embed ? "True" : "False");
}

Engine::Task<std::shared_ptr<Engine::Texture>> RemoteImageExtension::LoadTexture(TextureRequest request) {
    // A set loader takes over completely and receives the flags in the request; the cache, timeout
    // and concurrency settings below apply only to the web loader.
    if (Loader()) co_return co_await Loader()(std::move(request));
    co_return co_await CoreKit::Webloader2::ToWebRequestHandle(request.url)
        .SetLocalCache(true, request.embed)
        .SetUseLocalFirst(request.useLocalFirst)
        .SetLimitConcurrentRequests(true)
        .SetTimeout(kTimeoutSeconds)
        .LoadAsTexture();
}

Engine::Task<RemoteImageExtension::SpritePtr> RemoteImageExtension::GetSpriteAsync(std::string imageUrl) {
    return GetSpriteAsync(std::move(imageUrl), ThemeSpriteCreateConfig{});
}

Engine::Task<RemoteImageExtension::SpritePtr> RemoteImageExtension::GetSpriteAsync(std::string imageUrl,
                                                                                   ThemeSpriteCreateConfig createConfig,
                                                                                   bool embed, bool useLocalFirst) {
    if (imageUrl.empty()) co_return nullptr;
    const std::string key = CacheKey(imageUrl, createConfig, embed);
    // A hit finishes without loading; requests that arrive before the first load is stored each
    // miss here and load for themselves.
    if (auto it = Cache().find(key); it != Cache().end()) co_return it->second;
    std::shared_ptr<Engine::Texture> texture = co_await LoadTexture({imageUrl, embed, useLocalFirst});
    if (!texture) {
        Engine::Log::Error("Load remote sprite failed: " + imageUrl);
        co_return nullptr;
    }
    // A zero or negative value falls back to 100, which keeps the later division by pixels per
    // unit in `ShowSprite` valid.
    const float pixelsPerUnit = createConfig.PixelsPerUnit > 0 ? createConfig.PixelsPerUnit : 100;
    auto sprite = std::make_shared<Engine::Sprite>(Engine::Sprite::Whole(texture, pixelsPerUnit));
    sprite->border = createConfig.Border;
    // Two loads of one key may overlap; the one that finishes last stays.
    Cache()[key] = sprite;
    co_return sprite;
}

// Both parameters are taken by value so that they live in the coroutine while it waits, after
// `GetSprite` has already returned.
Engine::Task<> RemoteImageExtension::CallBack(std::string imageUrl, std::function<void(SpritePtr)> callback) {
    SpritePtr sprite = co_await GetSpriteAsync(std::move(imageUrl));
    if (callback) callback(std::move(sprite));
}

void RemoteImageExtension::GetSprite(std::string imageUrl, std::function<void(SpritePtr)> callback) {
    CallBack(std::move(imageUrl), std::move(callback)).Forget();
}

void RemoteImageExtension::LoadInto(Engine::Image& image, std::string imageUrl, std::function<bool()> stillWanted,
                                    ThemeSpriteCreateConfig createConfig) {
    // The image is held by handle rather than by reference, since it may be destroyed during the
    // wait.
    Engine::Async(nullptr,
                  [target = Engine::Handle<Engine::Image>(image), url = std::move(imageUrl), createConfig,
                   wanted = std::move(stillWanted)]() -> Engine::Task<> {
                      SpritePtr sprite = co_await GetSpriteAsync(url, createConfig);
                      // The cell that asked may have been recycled or destroyed while the picture was on its way.
                      Engine::Image* shown = target.Get();
                      // `wanted` is asked last, and only for a loaded sprite and a living image.
                      if (!sprite || !shown || (wanted && !wanted())) co_return;
                      ShowSprite(*shown, std::move(sprite));
                      // Activated after the sprite is set, so a hidden image appears with its
                      // picture already in place.
                      shown->GetGameObject().SetActive(true);
                  })
        .Forget();
}

void ShowSprite(Engine::Image& image, RemoteImageExtension::SpritePtr sprite) {
    Engine::GameObject& object = image.GetGameObject();
    auto* holder = object.GetComponent<SpriteHolder>();
    // The holder is added on first use and reused afterwards, so an object shown many pictures
    // keeps one holder.
    if (!holder) holder = &object.AddComponent<SpriteHolder>();
    if (!sprite || !sprite->texture) {
        // The image lets go of its texture before the holder drops what may be the last reference
        // to it.
        image.ClearSprite();
        holder->sprite.reset();
        return;
    }
    Engine::SpriteFrame frame;
    frame.texture = sprite->texture.get();
    // The rectangle is x, y, width, height in pixels, and the vertical pair is stored bottom edge
    // first. For a 200 by 100 texture and the rectangle 50, 20, 100, 40, the uv is 0.25, 0.6,
    // 0.75, 0.2.
    const glm::vec2 textureSize = sprite->texture->Size();
    // The sprite's rectangle counts rows from the top, as texture coordinates do.
    frame.uv = {sprite->rect.x / textureSize.x, (sprite->rect.y + sprite->rect.w) / textureSize.y,
                (sprite->rect.x + sprite->rect.z) / textureSize.x, sprite->rect.y / textureSize.y};
    frame.size = {sprite->rect.z, sprite->rect.w};
    frame.border = sprite->border;
    // The move leaves `sprite` null, so the lines below must read through the holder.
    holder->sprite = std::move(sprite);
    image.SetSprite(frame);
    image.type = holder->sprite->HasBorder() ? Engine::Image::Type::Sliced : Engine::Image::Type::Simple;
    // Scaled against 100 pixels per unit: a sprite cut at 200 gets 0.5, one cut at 50 gets 2.
    image.pixelsPerUnitMultiplier = 100 / holder->sprite->pixelsPerUnit;
}

}  // namespace Cadenzo

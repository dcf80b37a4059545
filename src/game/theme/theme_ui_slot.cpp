/*
 * Loads a slot's picture in up to two awaited attempts, the second overwriting the result of the
 * first.
 */
#include "game/theme/theme_ui_slot.h"

#include "engine/core/log.h"
#include "game/theme/remote_image_extension.h"

namespace Cadenzo {

Engine::Task<> ThemeUISlot::LoadSprite() {
    sprite = co_await RemoteImageExtension::GetSpriteAsync(spriteUrl, slot, embed);
    if (sprite || !fallbackSpriteUrl || fallbackSpriteUrl->empty() || *fallbackSpriteUrl == spriteUrl) co_return;
    Engine::Log::Warning("Theme sprite load failed: " + spriteUrl + ". Fallback to " + *fallbackSpriteUrl);
    // A second failure leaves the sprite empty; there is no further attempt.
    sprite = co_await RemoteImageExtension::GetSpriteAsync(*fallbackSpriteUrl, slot, true, true);
}

}  // namespace Cadenzo

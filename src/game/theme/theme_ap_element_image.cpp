/*
 * Puts a slot's sprite on a UI image as a frame over its texture, keeping the sprite alive while
 * it shows.
 */
#include "game/theme/theme_ap_element_image.h"

#include "engine/scene/game_object.h"

namespace Cadenzo {

void ThemeAPElementImage::Awake() {
    if (!_image) _image = GetGameObject().GetComponent<Engine::Image>();
}

void ThemeAPElementImage::OnThemeUISlotLoaded(ThemeSlotType slot, const std::shared_ptr<Engine::Sprite>& sprite) {
    auto* image = _image.Get();
    if (slot != _slotType || !sprite || !sprite->texture || !image) return;
    // Theme pictures are whole textures.
    Engine::SpriteFrame frame;
    frame.texture = sprite->texture.get();
    frame.size = {sprite->rect.z, sprite->rect.w};
    frame.border = sprite->border;
    image->SetSprite(frame);
    // Replaced only after SetSprite, so the old texture lives until the image points at the new
    // one.
    _held = sprite;
}

}  // namespace Cadenzo

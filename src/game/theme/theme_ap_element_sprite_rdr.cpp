/*
 * Copies a slot's sprite onto a sprite renderer and passes it the material that the base class
 * fades with.
 */
#include "game/theme/theme_ap_element_sprite_rdr.h"

#include "engine/scene/game_object.h"

namespace Cadenzo {

void ThemeAPElementSpriteRdr::Awake() {
    if (!_spriteRenderer) _spriteRenderer = GetGameObject().GetComponent<Engine::SpriteRenderer>();
}

void ThemeAPElementSpriteRdr::OnThemeUISlotLoaded(ThemeSlotType slot, const std::shared_ptr<Engine::Sprite>& sprite) {
    auto* renderer = _spriteRenderer.Get();
    if (slot != _slotType || !sprite || !renderer) return;
    const Engine::Sprite& current = renderer->GetSprite();
    // Start, enabling and theme load can all deliver the same picture again; an equal sprite
    // leaves the renderer untouched.
    if (current.texture == sprite->texture && current.rect == sprite->rect && current.border == sprite->border &&
        current.pixelsPerUnit == sprite->pixelsPerUnit)
        return;
    const bool sliced = renderer->DrawMode() == Engine::SpriteDrawMode::Sliced;
    // Read before the swap and put back after it, so the new sprite cannot change a sliced
    // picture's size.
    const glm::vec2 size = renderer->Size();
    renderer->SetSprite(*sprite);
    if (sliced) renderer->SetSize(size);
}

void ThemeAPElementSpriteRdr::SetMaterial(const Engine::Material* material) {
    if (auto* renderer = _spriteRenderer.Get()) renderer->SetMaterial(material);
}

}  // namespace Cadenzo

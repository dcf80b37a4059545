#pragma once

#include "engine/core/life.h"
#include "engine/graphics/sprite_renderer.h"
#include "game/theme/theme_ap_element_base.h"

namespace Cadenzo {

/// A theme element on a sprite renderer. A sliced renderer keeps its drawn size when its picture changes.
class ThemeAPElementSpriteRdr final : public ThemeAPElementBase {
public:
    /// The renderer it dresses; the one on its own object when left empty.
    Engine::Handle<Engine::SpriteRenderer> _spriteRenderer;

protected:
    void Awake() override;
    void OnThemeUISlotLoaded(ThemeSlotType slot, const std::shared_ptr<Engine::Sprite>& sprite) override;
    void SetMaterial(const Engine::Material* material) override;
};

}  // namespace Cadenzo

#pragma once

#include "engine/core/life.h"
#include "engine/ui/image.h"
#include "game/theme/theme_ap_element_base.h"

namespace Cadenzo {

/// A theme element on a UI image. Interface images draw with the canvas's own material, so a stage change swaps
/// the picture at the end of the fade instead of blending.
class ThemeAPElementImage final : public ThemeAPElementBase {
public:
    /// The image it dresses; the one on its own object when left empty.
    Engine::Handle<Engine::Image> _image;

protected:
    void Awake() override;
    void OnThemeUISlotLoaded(ThemeSlotType slot, const std::shared_ptr<Engine::Sprite>& sprite) override;
    void SetMaterial(const Engine::Material*) override {}

private:
    /// The image refers to the texture without owning it.
    std::shared_ptr<Engine::Sprite> _held;
};

}  // namespace Cadenzo

#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/sprite_frame.h"

#include <optional>

namespace Engine {

/// A sprite (or a plain colour) stretched, nine-sliced or partly filled over its object's rectangle.
class Image final : public Graphic, public ILayoutSource {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    /// Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right, 2 top, 3 left.
    using FillOrigin = int;

    void SetSprite(const SpriteFrame& sprite) { _sprite = sprite; }
    void ClearSprite() { _sprite.reset(); }
    const std::optional<SpriteFrame>& Sprite() const { return _sprite; }

    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = 0;
    /// 0 to 1; 1 by default.
    float fillAmount = 1;
    /// Radial fill turns clockwise; true by default.
    bool fillClockwise = true;
    /// Simple images keep the sprite's aspect inside the rectangle; false by default.
    bool preserveAspect = false;
    /// Canvas units per sprite pixel for the nine-slice borders; 1 by default.
    float pixelsPerUnitMultiplier = 1;

    void BuildMesh(UiMesh& mesh, Color tint) const override;
    /// The sprite's pixel size, or no preference without a sprite.
    glm::vec2 PreferredSize() const override;

private:
    std::optional<SpriteFrame> _sprite;
};

}  // namespace Engine

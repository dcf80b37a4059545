/*
 * Lays the text out afresh at every collection and queues its glyphs.
 */
#include "engine/graphics/text_renderer.h"

#include "engine/graphics/camera.h"
#include "engine/scene/game_object.h"

namespace Engine {

void TextRenderer::Collect(DrawList& list, const Camera& camera) {
    TextSettings s = _settings;
    // Overrides any density set through Settings(); 2 pixels per unit at y scale 3 gives 6.
    s.pixelsPerUnit = camera.PixelsPerUnit() * GetTransform().LossyScale().y;
    _layout = LayoutText(_text, s);
    AppendText(list, _layout, GetTransform().LocalToWorld(), _color, Key());
}

}  // namespace Engine

#pragma once

#include "engine/graphics/renderable.h"
#include "engine/graphics/text_layout.h"

#include <string>

namespace Engine {

/// World-space text on its object: the box's bottom left at the object's origin, laid out at the camera's
/// pixel density so the glyphs stay sharp.
class TextRenderer final : public Renderable {
public:
    void SetText(std::string text) { _text = std::move(text); }
    TextSettings& Settings() { return _settings; }
    void SetColor(const Color& c) { _color = c; }
    const TextLayoutResult& Layout() const { return _layout; }

    void Collect(DrawList& list, const Camera& camera) override;

private:
    std::string _text;
    TextSettings _settings;
    Color _color;
    TextLayoutResult _layout;
};

}  // namespace Engine

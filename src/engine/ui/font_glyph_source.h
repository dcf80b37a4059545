#pragma once

#include "engine/ui/glyph_source.h"

#include <memory>
#include <string_view>

namespace Engine {

class Font;

/// Glyphs for labels from the renderer's fonts: rasterised at the size they are drawn at on the screen (canvas
/// units times the canvas scale), so text is as sharp on a small screen as on a large one.
class FontGlyphSource final : public IGlyphSource {
public:
    /// `bold` may be null: bold runs then use the regular face.
    FontGlyphSource(std::shared_ptr<Font> regular, std::shared_ptr<Font> bold);

    GlyphMetrics Glyph(char32_t codepoint, float size, bool bold, float pixelsPerUnit) override;
    float Advance(char32_t codepoint, float size, bool bold, float pixelsPerUnit) override;
    /// Rasterises `text` at every size either face has drawn at, so that drawing it later changes no atlas page.
    void PrepareDrawnSizes(std::u32string_view text);
    float LineHeight(float size, float pixelsPerUnit) override;
    float Ascent(float size, float pixelsPerUnit) override;

private:
    Font& FaceFor(bool bold) const { return bold && _bold ? *_bold : *_regular; }

    std::shared_ptr<Font> _regular, _bold;
};

}  // namespace Engine

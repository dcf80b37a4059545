#include "engine/ui/font_glyph_source.h"

#include "engine/graphics/font.h"
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

namespace Engine {

FontGlyphSource::FontGlyphSource(std::shared_ptr<Font> regular, std::shared_ptr<Font> bold)
    : _regular(std::move(regular)), _bold(std::move(bold)) {}

float FontGlyphSource::PixelsPerUnit() {
    // The scaler matches the width of the 1080-unit reference canvas.
    return std::max(0.05f, Canvas::RenderSize().x / 1080.f);
}

GlyphMetrics FontGlyphSource::Glyph(char32_t codepoint, float size, bool bold) {
    const float ppu = PixelsPerUnit();
    const int pixels = std::max(1, static_cast<int>(std::lround(size * ppu)));
    const float unit = size / static_cast<float>(pixels);  // canvas units per rasterised pixel
    const Engine::Glyph& g = FaceFor(bold).GetGlyph(codepoint, pixels);
    GlyphMetrics m;
    m.advance = g.advance * unit;
    m.texture = g.texture;
    if (g.size.x > 0 && g.size.y > 0) m.quad = {0, (g.top - g.size.y) * unit, g.size.x * unit, g.size.y * unit};
    m.uv = {g.uv.x, g.uv.w, g.uv.z, g.uv.y};  // the atlas counts v from the top
    return m;
}

float FontGlyphSource::Advance(char32_t codepoint, float size, bool bold) {
    const int pixels = std::max(1, static_cast<int>(std::lround(size * PixelsPerUnit())));
    return FaceFor(bold).Advance(codepoint, pixels) * size / static_cast<float>(pixels);
}

void FontGlyphSource::PrepareDrawnSizes(std::u32string_view text) {
    _regular->PrepareDrawnSizes(text);
    if (_bold && _bold != _regular) _bold->PrepareDrawnSizes(text);
}

float FontGlyphSource::LineHeight(float size) {
    const int pixels = std::max(1, static_cast<int>(std::lround(size * PixelsPerUnit())));
    return _regular->LineHeight(pixels) * size / static_cast<float>(pixels);
}

float FontGlyphSource::Ascent(float size) {
    const int pixels = std::max(1, static_cast<int>(std::lround(size * PixelsPerUnit())));
    return _regular->Ascent(pixels) * size / static_cast<float>(pixels);
}

}  // namespace Engine

/*
 * Adapts Font, which works in whole rasterised pixels, to labels, which measure in canvas units.
 * Size times pixelsPerUnit gives a pixel size, the face is asked at that size, and the result is
 * scaled back by size / pixels. Drawing and measuring round through the same helper, so they agree
 * on the pixel size.
 */
#include "engine/ui/font_glyph_source.h"

#include "engine/graphics/font.h"

#include <algorithm>
#include <cmath>

namespace Engine {

FontGlyphSource::FontGlyphSource(std::shared_ptr<Font> regular, std::shared_ptr<Font> bold)
    : _regular(std::move(regular)), _bold(std::move(bold)) {}

namespace {
/// The glyph size in whole pixels.
int Pixels(float size, float pixelsPerUnit) {
    // Kept at 1 or more because callers divide by it. A size of 25 at 1.5 pixels per unit is 37.5
    // and becomes 38.
    return std::max(1, static_cast<int>(std::lround(size * std::max(0.05f, pixelsPerUnit))));
}
}  // namespace

GlyphMetrics FontGlyphSource::Glyph(char32_t codepoint, float size, bool bold, float pixelsPerUnit) {
    const int pixels = Pixels(size, pixelsPerUnit);
    const float unit = size / static_cast<float>(pixels);  // canvas units per rasterised pixel
    const Engine::Glyph& g = FaceFor(bold).GetGlyph(codepoint, pixels);
    GlyphMetrics m;
    m.advance = g.advance * unit;
    m.texture = g.texture;
    // With top 8 and height 10 the quad starts 2 pixels below the baseline, scaled to canvas
    // units.
    if (g.size.x > 0 && g.size.y > 0) m.quad = {0, (g.top - g.size.y) * unit, g.size.x * unit, g.size.y * unit};
    m.uv = {g.uv.x, g.uv.w, g.uv.z, g.uv.y};  // the atlas counts v from the top
    return m;
}

float FontGlyphSource::Advance(char32_t codepoint, float size, bool bold, float pixelsPerUnit) {
    const int pixels = Pixels(size, pixelsPerUnit);
    return FaceFor(bold).Advance(codepoint, pixels) * size / static_cast<float>(pixels);
}

void FontGlyphSource::PrepareDrawnSizes(std::u32string_view text) {
    _regular->PrepareDrawnSizes(text);
    // One font in both roles is prepared once.
    if (_bold && _bold != _regular) _bold->PrepareDrawnSizes(text);
}

float FontGlyphSource::LineHeight(float size, float pixelsPerUnit) {
    const int pixels = Pixels(size, pixelsPerUnit);
    return _regular->LineHeight(pixels) * size / static_cast<float>(pixels);
}

float FontGlyphSource::Ascent(float size, float pixelsPerUnit) {
    const int pixels = Pixels(size, pixelsPerUnit);
    return _regular->Ascent(pixels) * size / static_cast<float>(pixels);
}

}  // namespace Engine

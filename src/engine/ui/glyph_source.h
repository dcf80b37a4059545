#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>

namespace Engine {

class Texture;

/// One glyph of a font at a size, in canvas units relative to the pen on the baseline.
struct GlyphMetrics {
    float advance = 0;
    glm::vec4 quad{0};  ///< x, y of the lower left corner, width, height; empty for a space
    glm::vec4 uv{0, 0, 1, 1};
    const Texture* texture = nullptr;
};

/// Where labels get their glyphs: a font atlas of the renderer, or a test double. `size` is in canvas units;
/// `pixelsPerUnit` is how many render pixels a canvas unit covers where the text is drawn, so that a source that
/// rasterises can make its glyphs at the size they appear, one texel to a pixel.
class IGlyphSource {
public:
    virtual ~IGlyphSource() = default;
    virtual GlyphMetrics Glyph(char32_t codepoint, float size, bool bold, float pixelsPerUnit) = 0;
    /// The pen's advance alone, for measuring: a source with an atlas need not rasterise the glyph for it.
    virtual float Advance(char32_t codepoint, float size, bool bold, float pixelsPerUnit) {
        return Glyph(codepoint, size, bold, pixelsPerUnit).advance;
    }
    /// Distance between baselines; the ascent is the part above the baseline.
    virtual float LineHeight(float size, float pixelsPerUnit) = 0;
    virtual float Ascent(float size, float pixelsPerUnit) = 0;

    /// The source labels use unless they are given one; a fixed-width one without textures until the renderer sets
    /// a real font.
    static IGlyphSource& Default();
    static void SetDefault(std::shared_ptr<IGlyphSource> source);
    /// Counts the calls of SetDefault, so that what was measured with an earlier default can tell it is stale.
    static std::uint64_t DefaultGeneration();
};

/// Every glyph half as wide as the size, lines 1.25 times the size; drawn as untextured boxes. Layout tests use it.
class FixedGlyphSource final : public IGlyphSource {
public:
    GlyphMetrics Glyph(char32_t codepoint, float size, bool bold, float pixelsPerUnit) override;
    float LineHeight(float size, float) override { return size * 1.25f; }
    float Ascent(float size, float) override { return size; }
};

}  // namespace Engine

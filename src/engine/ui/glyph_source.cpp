/*
 * Holds the process-wide default glyph source and the fixed-width one that stands in for it;
 * SetDefault with null brings a fixed one back.
 */
#include "engine/ui/glyph_source.h"

namespace Engine {

namespace {
std::shared_ptr<IGlyphSource>& DefaultSlot() {
    static std::shared_ptr<IGlyphSource> source = std::make_shared<FixedGlyphSource>();
    return source;
}
std::uint64_t g_defaultGeneration = 0;
}  // namespace

// The reference shares no ownership, so it must not be kept across a SetDefault.
IGlyphSource& IGlyphSource::Default() { return *DefaultSlot(); }

void IGlyphSource::SetDefault(std::shared_ptr<IGlyphSource> source) {
    DefaultSlot() = source ? std::move(source) : std::make_shared<FixedGlyphSource>();
    ++g_defaultGeneration;
}

std::uint64_t IGlyphSource::DefaultGeneration() { return g_defaultGeneration; }

GlyphMetrics FixedGlyphSource::Glyph(char32_t codepoint, float size, bool, float) {
    GlyphMetrics g;
    g.advance = size * 0.5f;
    if (codepoint != U' ') g.quad = {size * 0.05f, 0, size * 0.4f, size * 0.7f};
    return g;
}

}  // namespace Engine

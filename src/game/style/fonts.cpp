/*
 * Defines the text styles of the interface and supplies the glyph sources that draw them. Each
 * weight's source is made on first request and then shared, with the same bold face inside every
 * one.
 */
#include "game/style/fonts.h"

#include "engine/core/log.h"
#include "engine/graphics/font.h"
#include "engine/platform/paths.h"
#include "engine/ui/font_glyph_source.h"
#include "game/style/palette.h"

#include <array>

namespace Cadenzo::Style {

TextStyle Display() { return {Weight::Bold, 150, Text, Engine::Alignment::MiddleCenter}; }
TextStyle Title() { return {Weight::Bold, 76, Text, Engine::Alignment::MiddleCenter}; }
TextStyle Heading() { return {Weight::Bold, 48, Text, Engine::Alignment::MiddleLeft}; }
TextStyle Body() { return {Weight::Medium, 40, Text, Engine::Alignment::MiddleLeft}; }
TextStyle Caption() { return {Weight::Medium, 36, Dim, Engine::Alignment::MiddleCenter}; }
TextStyle ButtonText() { return {Weight::Bold, 50, Ink, Engine::Alignment::MiddleCenter}; }
TextStyle Small() { return {Weight::Bold, 28, Text, Engine::Alignment::MiddleCenter}; }

namespace {
std::shared_ptr<Engine::Font> LoadFace(const char* weight) {
    std::string error;
    auto font = Engine::Font::Game((Engine::Paths::AssetRoot() / "fonts").string(), weight, error);
    if (!font) Engine::Log::Error("[Style] cannot open the {} font: {}", weight, error);
    return font;
}
}  // namespace

std::shared_ptr<Engine::IGlyphSource> Glyphs(Weight weight) {
    // One slot per weight, indexed by the enumerator's value: Regular 0, Medium 1, Bold 2. A
    // further weight needs a larger array.
    static std::array<std::shared_ptr<Engine::IGlyphSource>, 3> sources;
    auto& slot = sources[static_cast<int>(weight)];
    if (!slot) {
        // Static, so it is opened once and serves both as the Bold weight's own face and for the
        // bold runs of the others.
        static std::shared_ptr<Engine::Font> bold = LoadFace("Bold");
        auto face = weight == Weight::Bold ? bold : LoadFace(weight == Weight::Medium ? "Medium" : "Regular");
        // The slot stays empty, so a later request comes through here again.
        if (!face || !bold) return nullptr;
        slot = std::make_shared<Engine::FontGlyphSource>(face, bold);
    }
    return slot;
}

}  // namespace Cadenzo::Style

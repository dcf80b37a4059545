/*
 * Draws a word into a square RGBA texture by copying glyph pixels out of the font's atlas on the
 * CPU. It first measures the word to choose a size, then moves a pen along a baseline and copies
 * one glyph at a time, using the atlas alpha as coverage and the given colour for the rest.
 */
#include "game/style/word_picture.h"

#include "engine/graphics/texture.h"
#include "engine/ui/glyph_source.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace Cadenzo::Style {

std::shared_ptr<Engine::Texture> WordPicture(std::string_view word, Weight weight, int side, Engine::Color color) {
    const std::shared_ptr<Engine::IGlyphSource> glyphs = Glyphs(weight);
    if (!glyphs || side <= 0) return nullptr;
    // Glyphs come at one canvas unit a pixel; the size is chosen so that the word fills about nine tenths of the
    // width, and never more than half the height.
    auto widthAt = [&](float size) {
        float width = 0;
        // Each byte counts as one character code; the cast keeps bytes above 127 from turning
        // negative.
        for (const char c : word) width += glyphs->Advance(static_cast<unsigned char>(c), size, false, 1);
        return width;
    };
    const float wanted = 0.9f * static_cast<float>(side);
    const float trial = 0.5f * static_cast<float>(side);
    const float measured = widthAt(trial);
    // For a side of 64, the trial size is 32 and the wanted width 57.6. A word measuring 80 gets
    // 32 * 57.6 / 80 = 23.04, floored to 23; one measuring 40 would get 46 but is held at 32. A
    // zero width skips the division.
    const float size = std::floor(measured > 0 ? std::min(trial, trial * wanted / measured) : trial);

    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(side) * static_cast<std::size_t>(side) * 4, 0);
    // Measured again at the final size, because flooring changed the width.
    float pen = (static_cast<float>(side) - widthAt(size)) / 2;
    // The baseline sits so that the capitals are centred.
    const float baseline = (static_cast<float>(side) + glyphs->Ascent(size, 1) * 0.75f) / 2;
    for (const char c : word) {
        const Engine::GlyphMetrics g = glyphs->Glyph(static_cast<unsigned char>(c), size, false, 1);
        const Engine::Texture* atlas = g.texture;
        // A glyph with nothing to draw, such as a space, still advances the pen below.
        if (atlas && g.quad.z > 0 && g.quad.w > 0) {
            const std::span<const std::uint8_t> from = atlas->Pixels();
            const int aw = atlas->Width(), ah = atlas->Height();
            const int w = static_cast<int>(std::lround(g.quad.z)), h = static_cast<int>(std::lround(g.quad.w));
            const int sx = static_cast<int>(std::lround(g.uv.x * static_cast<float>(aw)));
            const int sy = static_cast<int>(std::lround(g.uv.w * static_cast<float>(ah)));  // the top row
            const int dx = static_cast<int>(std::lround(pen + g.quad.x));
            // Glyph heights count up from the baseline, while picture rows count down, hence the
            // subtraction.
            const int dy = static_cast<int>(std::lround(baseline - (g.quad.y + g.quad.w)));
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    const int ax = sx + x, ay = sy + y, px = dx + x, py = dy + y;
                    // Cuts off whatever rounding or a long word pushes outside either picture.
                    if (ax < 0 || ay < 0 || ax >= aw || ay >= ah || px < 0 || py < 0 || px >= side || py >= side)
                        continue;
                    const std::size_t at =
                        (static_cast<std::size_t>(ay) * static_cast<std::size_t>(aw) + static_cast<std::size_t>(ax)) *
                        4;
                    if (at + 3 >= from.size()) continue;
                    const std::uint8_t alpha = from[at + 3];
                    const std::size_t to =
                        (static_cast<std::size_t>(py) * static_cast<std::size_t>(side) + static_cast<std::size_t>(px)) *
                        4;
                    // The colour's own alpha is not used.
                    pixels[to] = static_cast<std::uint8_t>(std::lround(color.r * 255));
                    pixels[to + 1] = static_cast<std::uint8_t>(std::lround(color.g * 255));
                    pixels[to + 2] = static_cast<std::uint8_t>(std::lround(color.b * 255));
                    // Where glyph boxes overlap, the larger coverage wins, so a transparent edge
                    // of one letter does not erase its neighbour.
                    pixels[to + 3] = std::max(pixels[to + 3], alpha);
                }
        }
        pen += g.advance;
    }
    return Engine::Texture::FromPixels(side, side, pixels);
}

}  // namespace Cadenzo::Style

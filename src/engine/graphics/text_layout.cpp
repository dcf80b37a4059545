/*
 * Turns UTF-8 text into positioned glyph quads and adds them to a draw list. LayoutText decodes
 * the text, wraps it through Fit, shrinks the pixel size if best fit asks for it, cuts what
 * overflows and then places the glyphs line by line. Measuring and placing happen in font pixels,
 * and results are divided by pixelsPerUnit on the way out, with y up. AppendText only transforms
 * finished quads, so one layout can be drawn with different matrices and colours.
 */
#include "engine/graphics/text_layout.h"

#include "engine/graphics/font.h"

#include <utf8proc.h>

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

std::u32string Decode(std::string_view utf8) {
    std::u32string out;
    const auto* p = reinterpret_cast<const utf8proc_uint8_t*>(utf8.data());
    utf8proc_ssize_t left = static_cast<utf8proc_ssize_t>(utf8.size());
    while (left > 0) {
        utf8proc_int32_t cp = 0;
        utf8proc_ssize_t n = utf8proc_iterate(p, left, &cp);
        // A malformed byte becomes U+FFFD and is stepped over alone, so the loop always advances:
        // bytes 61 FF 62 decode to three characters.
        if (n <= 0) {
            cp = 0xFFFD;
            n = 1;
        }
        out.push_back(static_cast<char32_t>(cp));
        p += n;
        left -= n;
    }
    return out;
}

struct Line {
    std::u32string text;
};

float Width(Font& font, std::u32string_view text, int px) {
    float w = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        w += font.Advance(text[i], px);
        // Kerning applies between neighbours only, so nothing is added after the last character.
        if (i + 1 < text.size()) w += font.Kerning(text[i], text[i + 1], px);
    }
    return w;
}

/// Greedy word wrap in pixels; a word wider than the line is broken between characters.
std::vector<std::u32string> Wrap(Font& font, const std::u32string& text, int px, float maxWidth) {
    std::vector<std::u32string> lines;
    std::size_t start = 0;
    // The <= gives empty text one empty line and "a\n" two lines. The result therefore always has
    // a line, which LayoutText relies on when it calls lines.back().
    while (start <= text.size()) {
        std::size_t end = text.find(U'\n', start);
        if (end == std::u32string::npos) end = text.size();
        std::u32string_view paragraph(text.data() + start, end - start);
        if (maxWidth <= 0) {
            lines.emplace_back(paragraph);
        } else {
            std::u32string line;
            std::size_t i = 0;
            while (i <= paragraph.size()) {
                std::size_t wordEnd = paragraph.find(U' ', i);
                if (wordEnd == std::u32string_view::npos) wordEnd = paragraph.size();
                std::u32string_view word = paragraph.substr(i, wordEnd - i);
                std::u32string candidate = line.empty() ? std::u32string(word) : line + U' ' + std::u32string(word);
                // Leading spaces vanish here, because an empty word on an empty line leaves the
                // line empty.
                if (Width(font, candidate, px) <= maxWidth || (line.empty() && word.empty())) {
                    line = std::move(candidate);
                } else if (!line.empty() && Width(font, word, px) <= maxWidth) {
                    // The space at the break is dropped; the word starts the next line.
                    lines.push_back(std::move(line));
                    line = std::u32string(word);
                } else {
                    if (!line.empty()) lines.push_back(std::move(line) + U"");
                    line.clear();
                    // Each line takes at least one character, even one wider than maxWidth. With
                    // characters 10 wide, no kerning and maxWidth 25, "abcde" gives "ab", "cd",
                    // and leaves "e" for later words to join.
                    for (char32_t c : word) {
                        if (!line.empty() && Width(font, line + c, px) > maxWidth) {
                            lines.push_back(std::move(line));
                            line.clear();
                        }
                        line.push_back(c);
                    }
                }
                i = wordEnd + 1;
            }
            lines.push_back(std::move(line));
        }
        // Skips the newline; after the last paragraph this passes text.size() and ends the loop.
        start = end + 1;
    }
    return lines;
}

struct Attempt {
    std::vector<std::u32string> lines;
    bool fits = true;
};

Attempt Fit(Font& font, const std::u32string& text, int px, const TextSettings& s) {
    Attempt a;
    // Zero makes Wrap break at newlines only.
    const float maxWidth = s.wrap ? s.box.x * s.pixelsPerUnit : 0;
    a.lines = Wrap(font, text, px, maxWidth);
    const float lineHeight = font.LineHeight(px) * s.lineSpacing;
    if (s.box.y > 0) {
        const float height = s.box.y * s.pixelsPerUnit;
        // Half a pixel of slack absorbs rounding: height 59.6 with lines of 20 still holds 3. At
        // least one line is allowed, however low the box.
        const auto maxLines = static_cast<std::size_t>(std::max(1.0f, std::floor((height + 0.5f) / lineHeight)));
        if (a.lines.size() > maxLines) a.fits = false;
    }
    // Catches long lines when wrapping is off, and single characters wider than the box when it is
    // on.
    if (s.box.x > 0)
        for (auto& l : a.lines)
            if (Width(font, l, px) > s.box.x * s.pixelsPerUnit + 0.5f) a.fits = false;
    return a;
}

}  // namespace

TextLayoutResult LayoutText(std::string_view utf8, const TextSettings& s) {
    TextLayoutResult result;
    if (!s.font || s.size <= 0 || s.pixelsPerUnit <= 0) return result;
    Font& font = *s.font;
    const std::u32string text = Decode(utf8);
    int px = std::max(1, static_cast<int>(std::lround(s.size * s.pixelsPerUnit)));
    Attempt attempt = Fit(font, text, px, s);
    if (s.bestFit) {
        // Each step rewraps the text one pixel smaller. At minPx the loop stops even if the text
        // still does not fit, and the overflow handling below takes over.
        const int minPx = std::max(1, static_cast<int>(std::lround(s.minSize * s.pixelsPerUnit)));
        while (!attempt.fits && px > minPx) attempt = Fit(font, text, --px, s);
    }
    auto& lines = attempt.lines;
    const float ppu = s.pixelsPerUnit;
    const float lineHeight = font.LineHeight(px) * s.lineSpacing;
    if (s.box.y > 0 && s.overflow != TextOverflow::Overflow) {
        // The same line limit as in Fit, so text that fitted there loses no lines here.
        const auto maxLines = static_cast<std::size_t>(std::max(1.0f, std::floor((s.box.y * ppu + 0.5f) / lineHeight)));
        const float maxWidth = s.box.x * ppu;
        const bool tooMany = lines.size() > maxLines;
        if (tooMany) {
            lines.resize(maxLines);
            result.truncated = true;
        }
        if (s.overflow == TextOverflow::Ellipsis &&
            (tooMany || (maxWidth > 0 && Width(font, lines.back(), px) > maxWidth))) {
            // Characters are dropped until the ellipsis fits too, then trailing spaces, so that it
            // follows a word directly. Without a box width nothing is dropped for width.
            std::u32string& last = lines.back();
            while (!last.empty() && maxWidth > 0 && Width(font, last + U"\u2026", px) > maxWidth) last.pop_back();
            while (!last.empty() && last.back() == U' ') last.pop_back();
            last += U"\u2026";
            result.truncated = true;
        }
    }
    // The size really used, after rounding to whole pixels and any shrinking.
    result.fontSize = px / ppu;
    result.lines = static_cast<int>(lines.size());
    const float ascent = font.Ascent(px);
    const float totalHeight = lines.size() * lineHeight;
    const float boxH = s.box.y * ppu, boxW = s.box.x * ppu;
    // y of the first line's top, measured from the box's bottom (y up).
    float top = 0;
    // For a box 100 high and text 40 high, top is 100, 70 or 40 for top, middle and bottom.
    // Without a box height it stays 0 and the text hangs below the origin.
    if (boxH > 0) {
        top = s.alignV == TextAlignV::Top      ? boxH
              : s.alignV == TextAlignV::Middle ? (boxH + totalHeight) / 2
                                               : totalHeight;
    }
    float widest = 0;
    for (std::size_t li = 0; li < lines.size(); ++li) {
        const std::u32string& line = lines[li];
        const float width = Width(font, line, px);
        widest = std::max(widest, width);
        // Without a box width, lines start at 0 whatever the alignment. A centred line wider than
        // the box starts at a negative x.
        float x = 0;
        if (boxW > 0)
            x = s.alignH == TextAlignH::Left ? 0 : s.alignH == TextAlignH::Center ? (boxW - width) / 2 : boxW - width;
        x = std::round(x);  // whole pixels keep the glyphs sharp
        const float baseline = std::round(top - li * lineHeight - ascent);
        for (std::size_t i = 0; i < line.size(); ++i) {
            const Glyph& g = font.GetGlyph(line[i], px);
            // A glyph without a texture adds no quad but still moves the pen.
            if (g.texture) {
                GlyphQuad q;
                // The glyph's top is measured up from the baseline: top 12 and height 15 span from
                // 3 below it to 12 above.
                q.min = glm::vec2(x, baseline + g.top - g.size.y) / ppu;
                q.max = glm::vec2(x + g.size.x, baseline + g.top) / ppu;
                q.uv = g.uv;
                q.texture = g.texture;
                q.line = static_cast<int>(li);
                q.face = g.face;
                result.quads.push_back(q);
            }
            x += g.advance;
            if (i + 1 < line.size()) x += font.Kerning(line[i], line[i + 1], px);
        }
    }
    // Measures the text itself, not the box.
    result.size = glm::vec2(widest, totalHeight) / ppu;
    return result;
}

void AppendText(DrawList& list, const TextLayoutResult& text, const glm::mat4& matrix, const Color& color, SortKey key,
                const Material* material) {
    const glm::u8vec4 c = color.ToBytes();
    for (const GlyphQuad& q : text.quads) {
        // Corners run from the bottom left, counterclockwise with y up; uv.w belongs to the bottom
        // edge and uv.y to the top.
        const Vertex corners[4] = {
            {glm::vec3(matrix * glm::vec4(q.min.x, q.min.y, 0, 1)), {q.uv.x, q.uv.w}, c},
            {glm::vec3(matrix * glm::vec4(q.max.x, q.min.y, 0, 1)), {q.uv.z, q.uv.w}, c},
            {glm::vec3(matrix * glm::vec4(q.max.x, q.max.y, 0, 1)), {q.uv.z, q.uv.y}, c},
            {glm::vec3(matrix * glm::vec4(q.min.x, q.max.y, 0, 1)), {q.uv.x, q.uv.y}, c},
        };
        // Each quad passes its own texture, so glyphs of one text may lie on different textures.
        list.AddQuad(corners, key, material, q.texture);
    }
}

}  // namespace Engine

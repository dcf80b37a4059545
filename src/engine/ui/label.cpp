/*
 * Turns UTF-8 text, with or without markup, into positioned glyph quads and measures it for
 * layout. The text is parsed into styled code points, these are broken into lines, and the lines
 * are shrunk, cut or ended with an ellipsis as the settings ask. Parsing and line breaking write
 * into buffers shared by the labels of a thread, so a result must be read out before another text
 * is laid out. Drawing and measuring compare a snapshot of the inputs with that of their last run
 * and reuse the earlier result when the two are equal.
 */
#include "engine/ui/label.h"

#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"

#include <utf8proc.h>

#include <algorithm>
#include <charconv>
#include <optional>
#include <span>

namespace Engine {

namespace {

struct Char {
    char32_t cp;
    // Empty when no markup set a color; the tint given to BuildMesh then colors the glyph.
    std::optional<Color> color;
    bool bold = false;
    float size = 0;  ///< 0: the label's size
};

// Appends to `out`, giving each code point the style passed in. An invalid byte consumes exactly
// one byte, so the loop always advances: the bytes 41 FF 42 become A, U+FFFD, B.
void Decode(std::string_view s, std::vector<Char>& out, const Char& style) {
    const auto* p = reinterpret_cast<const utf8proc_uint8_t*>(s.data());
    utf8proc_ssize_t left = static_cast<utf8proc_ssize_t>(s.size());
    while (left > 0) {
        utf8proc_int32_t cp = 0;
        utf8proc_ssize_t n = utf8proc_iterate(p, left, &cp);
        if (n <= 0) {  // an invalid byte shows as the replacement character
            cp = 0xFFFD;
            n = 1;
        }
        Char c = style;
        c.cp = static_cast<char32_t>(cp);
        out.push_back(c);
        p += n;
        left -= n;
    }
}

/// The markup styles open while rich text is parsed.
struct StyleStacks {
    std::vector<std::optional<Color>> colors;
    std::vector<float> sizes;
};

/// The characters of `text` with their styles, into `out` (emptied first).
void Parse(const std::string& text, bool rich, std::vector<Char>& out, StyleStacks& stacks) {
    out.clear();
    Char style{0, std::nullopt, false, 0};
    if (!rich) {
        Decode(text, out, style);
        return;
    }
    auto& colors = stacks.colors;
    auto& sizes = stacks.sizes;
    colors.clear();
    sizes.clear();
    // Counts the open bold tags, so the inner closing tag of two nested ones leaves the text bold.
    // A stray closing tag cannot take the count below zero.
    int bold = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            const std::size_t close = text.find('>', i);
            if (close != std::string::npos) {
                const std::string_view tag(text.data() + i + 1, close - i - 1);
                bool known = true;
                if (tag.starts_with("color=")) {
                    // The enclosing color is saved, not the new one, so the closing tag restores
                    // what was in force before. A closing tag with nothing saved is shown as text.
                    colors.push_back(style.color);
                    style.color = Color::Hex(tag.substr(6));
                } else if (tag == "/color" && !colors.empty()) {
                    style.color = colors.back();
                    colors.pop_back();
                } else if (tag == "b") {
                    style.bold = ++bold > 0;
                } else if (tag == "/b") {
                    bold = std::max(0, bold - 1);
                    style.bold = bold > 0;
                } else if (tag.starts_with("size=")) {
                    float v = 0;
                    const auto num = tag.substr(5);
                    // The size is saved only once a number was read, so the stack stays in step
                    // with the accepted tags, and "size=x" is shown as text. Characters after the
                    // number are ignored: "size=20px" gives 20.
                    if (std::from_chars(num.data(), num.data() + num.size(), v).ec == std::errc()) {
                        sizes.push_back(style.size);
                        style.size = v;
                    } else {
                        known = false;
                    }
                } else if (tag == "/size" && !sizes.empty()) {
                    style.size = sizes.back();
                    sizes.pop_back();
                } else {
                    known = false;
                }
                if (known) {
                    i = close + 1;
                    continue;
                }
            }
        }
        // The search starts one past `i` because an unrecognized '<' may stand at `i`; finding
        // that one again would give an empty run and an endless loop. "a<x>b" is decoded as "a"
        // and then "<x>b".
        const std::size_t next = text.find('<', i + 1);
        const std::size_t end = next == std::string::npos ? text.size() : next;
        Decode(std::string_view(text).substr(i, end - i), out, style);
        i = end;
    }
}

// Bytes that Decode replaced come back as the three bytes of U+FFFD, so the result can differ from
// the source text even without tags.
std::string Encode(std::span<const Char> chars) {
    std::string s;
    for (const Char& c : chars) {
        utf8proc_uint8_t buf[4];
        const auto n = utf8proc_encode_char(static_cast<utf8proc_int32_t>(c.cp), buf);
        s.append(reinterpret_cast<const char*>(buf), static_cast<std::size_t>(n));
    }
    return s;
}

/// Lines laid out, their characters one after another in `chars`.
struct Laid {
    struct Line {
        // A half-open range of indexes into `chars`; equal values mean an empty line.
        std::size_t begin = 0, end = 0;
        float width = 0;
    };
    float size = 0;
    std::vector<Char> chars;
    std::vector<Line> lines;
    float lineHeight = 0;
    // Concerns the width only; LayOut checks the height itself.
    bool fits = true;

    // The span points into `chars`, so it must not be used after characters are added or removed.
    std::span<const Char> Chars(const Line& line) const {
        return std::span<const Char>(chars).subspan(line.begin, line.end - line.begin);
    }
};

/// What laying a label out works in. One set serves every label of the thread, since a layout is finished before
/// the next begins; its buffers keep their room, so a text laid again, or changed to one no longer than texts
/// before it, takes nothing from the heap.
struct LayoutScratch {
    std::vector<Char> parsed;
    StyleStacks stacks;
    Laid laid;
};

LayoutScratch& Scratch() {
    thread_local LayoutScratch scratch;
    return scratch;
}

/// A glyph source at the scale a label is drawn at.
struct ScaledGlyphs {
    IGlyphSource& source;
    float pixelsPerUnit;
    GlyphMetrics Glyph(char32_t cp, float size, bool bold) const { return source.Glyph(cp, size, bold, pixelsPerUnit); }
    float Advance(char32_t cp, float size, bool bold) const { return source.Advance(cp, size, bold, pixelsPerUnit); }
    float LineHeight(float size) const { return source.LineHeight(size, pixelsPerUnit); }
    float Ascent(float size) const { return source.Ascent(size, pixelsPerUnit); }
};

// A size set by markup wins over the label's, so best fit shrinks only the characters without a
// size of their own.
float Advance(const ScaledGlyphs& g, const Char& c, float size) {
    return g.Advance(c.cp, c.size > 0 ? c.size : size, c.bold);
}

float Width(const ScaledGlyphs& g, std::span<const Char> line, float size) {
    float w = 0;
    for (const Char& c : line) w += Advance(g, c, size);
    return w;
}

/// Lays `chars` out into `l`, breaking lines at spaces to fit `maxWidth` when `wrap` is set.
void Lay(const ScaledGlyphs& g, const std::vector<Char>& chars, float size, float maxWidth, bool wrap, float spacing,
         Laid& l) {
    l.size = size;
    // Taken from the label's size alone: a larger run set by markup does not make its line taller.
    l.lineHeight = g.LineHeight(size) * spacing;
    l.chars.clear();
    l.lines.clear();
    l.fits = true;
    std::size_t start = 0;  // where the line being filled begins in l.chars
    float width = 0;
    std::size_t lastSpace = std::string::npos;  // from the line's start
    auto close = [&](std::size_t end) {
        // The width is measured afresh because `width` may also count characters that move to the
        // next line.
        l.lines.push_back({start, end, Width(g, std::span<const Char>(l.chars).subspan(start, end - start), size)});
    };
    auto flush = [&] {
        close(l.chars.size());
        start = l.chars.size();
        width = 0;
        lastSpace = std::string::npos;
    };
    for (const Char& c : chars) {
        // The newline itself is not stored. "a\n" gives two lines, the second empty.
        if (c.cp == U'\n') {
            flush();
            continue;
        }
        const float a = Advance(g, c, size);
        // A character too wide for the rectangle is still accepted on an empty line, and a space
        // never causes a break. With advances of 10 and a width of 50, "abc def" overflows at 'e'
        // (50 + 10); the line closes as "abc" and the next one starts with "d", 10 wide.
        if (wrap && width + a > maxWidth + 0.01f && l.chars.size() > start && c.cp != U' ') {
            if (lastSpace != std::string::npos) {
                // The line ends before its last space; the space goes and what followed it begins the next line.
                const std::size_t space = start + lastSpace;
                // What followed the space moves down by one, so the next line starts at the index
                // the space had. Lines closed earlier lie before it and keep their indexes.
                l.chars.erase(l.chars.begin() + static_cast<std::ptrdiff_t>(space));
                close(space);
                start = space;
                lastSpace = std::string::npos;
                width = Width(g, std::span<const Char>(l.chars).subspan(start), size);
            } else {
                l.fits = false;  // one word wider than the rectangle
                // The word is split before this character, and the cleared `fits` makes best fit
                // try a smaller size instead of accepting the split.
                flush();
            }
        }
        if (c.cp == U' ') lastSpace = l.chars.size() - start;
        l.chars.push_back(c);
        width += a;
    }
    // Runs even for empty text, so there is at least one line; LayOut relies on that when it takes
    // the last one.
    flush();
    // Catches lines that became too wide without a forced break, such as those of unwrapped text.
    for (const Laid::Line& line : l.lines)
        if (line.width > maxWidth + 0.01f) l.fits = false;
}

}  // namespace

std::string Label::PlainText() const {
    if (!richText) return _text;
    LayoutScratch& scratch = Scratch();
    Parse(_text, true, scratch.parsed, scratch.stacks);
    return Encode(scratch.parsed);
}

// Leaves its result in the thread's scratch buffers, where the caller must read it before the next
// layout. Without rectangle data the box is practically unlimited, so nothing is wrapped or cut
// for lack of room.
void Label::LayOut(float pixelsPerUnit) const {
    const RectData* rd = GetGameObject().GetTransform().Rect();
    const glm::vec2 box = rd ? glm::vec2(rd->rect.z, rd->rect.w) : glm::vec2(1e9f);
    LayoutScratch& scratch = Scratch();
    Parse(_text, richText, scratch.parsed, scratch.stacks);
    const ScaledGlyphs g{Glyphs(), pixelsPerUnit};
    Laid& laid = scratch.laid;
    Lay(g, scratch.parsed, fontSize, box.x, wrap, lineSpacing, laid);
    // Lays the same parsed characters out again, one unit smaller each time, until width and
    // height fit. From 12.5 with a minimum of 10 the sizes are 11.5, 10.5 and 10; the minimum is
    // kept even if the text still does not fit.
    if (bestFit)
        for (float s = fontSize; s > minFontSize;) {
            if (laid.fits && laid.lineHeight * static_cast<float>(laid.lines.size()) <= box.y + 0.01f) break;
            s = std::max(minFontSize, s - 1);
            Lay(g, scratch.parsed, s, box.x, wrap, lineSpacing, laid);
        }
    if (overflow != Overflow::Overflow) {
        // Whole lines that fit, but at least one: a box 100 high keeps three lines of 30, and a
        // box 20 high keeps one.
        const auto keep = static_cast<std::size_t>(std::max(1.f, std::floor((box.y + 0.01f) / laid.lineHeight)));
        const bool cut = laid.lines.size() > keep;
        if (cut) {
            laid.lines.resize(keep);
            // Drops the characters of the removed lines, so that the last kept line ends the
            // buffer as the ellipsis step requires.
            laid.chars.resize(laid.lines.back().end);
        }
        if (overflow == Overflow::Ellipsis && (cut || laid.lines.back().width > box.x + 0.01f)) {
            // The last line ends the characters, so it can shrink and grow at their end.
            Laid::Line& last = laid.lines.back();
            // The ellipsis takes the color, weight and size of the last character before any is
            // removed.
            Char dots = last.begin == last.end ? Char{U'…', std::nullopt, false, 0} : laid.chars[last.end - 1];
            dots.cp = U'…';
            const float dotWidth = Advance(g, dots, laid.size);
            // Trailing spaces go too, so the dots touch the last word. With advances of 10 and a
            // box 50 wide, "abcdef" loses "ef" and becomes "abcd…". If no character leaves room,
            // the dots stand alone.
            while (last.end > last.begin && (Width(g, laid.Chars(last), laid.size) + dotWidth > box.x + 0.01f ||
                                             laid.chars[last.end - 1].cp == U' ')) {
                laid.chars.pop_back();
                --last.end;
            }
            laid.chars.push_back(dots);
            ++last.end;
            last.width = Width(g, laid.Chars(last), laid.size);
        }
    }
}

// Copies the lines out of the shared buffers, so the result outlives later layouts. Nothing is
// cached: each call lays the text out again.
Label::Layout Label::ComputeLayout() const {
    LayOut(PixelsPerCanvasUnit(GetGameObject()));
    const Laid& laid = Scratch().laid;
    Layout out;
    out.size = laid.size;
    out.height = laid.lineHeight * static_cast<float>(laid.lines.size());
    for (const Laid::Line& line : laid.lines) out.lines.push_back({Encode(laid.Chars(line)), line.width});
    return out;
}

void Label::ReadInputs(Inputs& in, const glm::vec4& rect, float pixelsPerUnit) const {
    in.text.assign(_text);
    in.richText = richText;
    in.fontSize = fontSize;
    in.minFontSize = minFontSize;
    in.lineSpacing = lineSpacing;
    in.alignment = alignment;
    in.wrap = wrap;
    in.bestFit = bestFit;
    in.overflow = overflow;
    in.rect = rect;
    in.glyphs = &Glyphs();
    in.pixelsPerUnit = pixelsPerUnit;
    // A label with its own source records 0, so a new generation of the default source does not
    // invalidate its cached results.
    in.defaultGeneration = _glyphs ? 0 : IGlyphSource::DefaultGeneration();
}

glm::vec2 Label::PreferredSize() const {
    const RectData* r = GetGameObject().GetTransform().Rect();
    const float width = r ? r->rect.z : 0;
    // Position and height are recorded as zero, so moving the label or changing its height alone
    // does not cause a new measurement.
    ReadInputs(_scratchInputs, {0, 0, width, 0}, PixelsPerCanvasUnit(GetGameObject()));
    if (_preferredValid && _scratchInputs == _preferredInputs) return _preferred;
    const ScaledGlyphs g{Glyphs(), _scratchInputs.pixelsPerUnit};
    LayoutScratch& scratch = Scratch();
    Parse(_text, richText, scratch.parsed, scratch.stacks);
    Laid& laid = scratch.laid;
    // Only newlines break lines here, which gives the natural width. The size is `fontSize`,
    // without best fit.
    Lay(g, scratch.parsed, fontSize, 1e9f, false, lineSpacing, laid);
    float w = 0;
    for (const Laid::Line& line : laid.lines) w = std::max(w, line.width);
    float h = laid.lineHeight * static_cast<float>(laid.lines.size());
    // A wrapping label is as tall as its lines at its present width (known from the previous layout).
    if (wrap && r && width > 0 && width < w) {
        // Overwrites the unwrapped layout, so `w` must be taken first. The reported width stays
        // the unwrapped one; only the height changes.
        Lay(g, scratch.parsed, fontSize, width, true, lineSpacing, laid);
        h = laid.lineHeight * static_cast<float>(laid.lines.size());
    }
    // Swapping instead of copying keeps both text buffers allocated; the old snapshot becomes the
    // scratch for the next comparison.
    std::swap(_preferredInputs, _scratchInputs);
    _preferredValid = true;
    _preferred = {w, h};
    return _preferred;
}

void Label::BuildMesh(UiMesh& mesh, Color tint) const {
    const RectData* rd = GetGameObject().GetTransform().Rect();
    if (!rd) return;
    ReadInputs(_scratchInputs, rd->rect, mesh.pixelsPerUnit);
    if (!_quadsValid || !(_scratchInputs == _quadInputs)) {
        // Must come before BuildQuads, which reads the rectangle and scale from `_quadInputs`.
        std::swap(_quadInputs, _scratchInputs);
        BuildQuads();
        _quadsValid = true;
    }
    // The tint is applied here and not stored in the quads, so a color change or fade does not
    // need a new layout.
    for (const Quad& q : _quads) {
        Color col = q.ownColor ? q.color : tint;
        if (q.ownColor) col.a *= tint.a;
        mesh.AddQuad(q.texture, q.min, q.max, q.uvMin, q.uvMax, col);
    }
}

void Label::BuildQuads() const {
    _quads.clear();
    LayOut(_quadInputs.pixelsPerUnit);
    const Laid& laid = Scratch().laid;
    const ScaledGlyphs g{Glyphs(), _quadInputs.pixelsPerUnit};
    const glm::vec2 align = LayoutGroup::AlignmentFactor(alignment);
    const glm::vec4 r = _quadInputs.rect;
    const float height = laid.lineHeight * static_cast<float>(laid.lines.size());
    // The rectangle's y is its bottom edge and y grows upward. In a rectangle from 0 to 100, text
    // 40 high with a factor of 0.5 starts at 100 - 60 * 0.5 = 70 and ends at 30.
    float top = r.y + r.w - (r.w - height) * align.y;
    for (const Laid::Line& line : laid.lines) {
        float pen = r.x + (r.z - line.width) * align.x;
        // One baseline serves the whole line, so runs of different sizes stand on the same level.
        const float baseline = top - g.Ascent(laid.size);
        for (const Char& c : laid.Chars(line)) {
            const GlyphMetrics m = g.Glyph(c.cp, c.size > 0 ? c.size : laid.size, c.bold);
            if (m.quad.z > 0 && m.quad.w > 0)
                _quads.push_back({m.texture,
                                  {pen + m.quad.x, baseline + m.quad.y},
                                  {pen + m.quad.x + m.quad.z, baseline + m.quad.y + m.quad.w},
                                  {m.uv.x, m.uv.y},
                                  {m.uv.z, m.uv.w},
                                  c.color.has_value(),
                                  c.color.value_or(Color::White())});
            // Also runs for a glyph without area, which adds no quad but still takes up its
            // advance.
            pen += m.advance;
        }
        top -= laid.lineHeight;
    }
}

}  // namespace Engine

#include "engine/ui/label.h"

#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"

#include <utf8proc.h>

#include <algorithm>
#include <charconv>
#include <optional>

namespace Engine {

namespace {

struct Char {
    char32_t cp;
    std::optional<Color> color;
    bool bold = false;
    float size = 0;  ///< 0: the label's size
};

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

std::vector<Char> Parse(const std::string& text, bool rich) {
    std::vector<Char> out;
    Char style{0, std::nullopt, false, 0};
    if (!rich) {
        Decode(text, out, style);
        return out;
    }
    std::vector<std::optional<Color>> colors;
    std::vector<float> sizes;
    int bold = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            const std::size_t close = text.find('>', i);
            if (close != std::string::npos) {
                const std::string_view tag(text.data() + i + 1, close - i - 1);
                bool known = true;
                if (tag.starts_with("color=")) {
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
        const std::size_t next = text.find('<', i + 1);
        const std::size_t end = next == std::string::npos ? text.size() : next;
        Decode(std::string_view(text).substr(i, end - i), out, style);
        i = end;
    }
    return out;
}

std::string Encode(const std::vector<Char>& chars) {
    std::string s;
    for (const Char& c : chars) {
        utf8proc_uint8_t buf[4];
        const auto n = utf8proc_encode_char(static_cast<utf8proc_int32_t>(c.cp), buf);
        s.append(reinterpret_cast<const char*>(buf), static_cast<std::size_t>(n));
    }
    return s;
}

struct Laid {
    float size = 0;
    std::vector<std::vector<Char>> lines;
    std::vector<float> widths;
    float lineHeight = 0;
    bool fits = true;
};

/// A glyph source at the scale a label is drawn at.
struct ScaledGlyphs {
    IGlyphSource& source;
    float pixelsPerUnit;
    GlyphMetrics Glyph(char32_t cp, float size, bool bold) const { return source.Glyph(cp, size, bold, pixelsPerUnit); }
    float Advance(char32_t cp, float size, bool bold) const { return source.Advance(cp, size, bold, pixelsPerUnit); }
    float LineHeight(float size) const { return source.LineHeight(size, pixelsPerUnit); }
    float Ascent(float size) const { return source.Ascent(size, pixelsPerUnit); }
};

float Advance(const ScaledGlyphs& g, const Char& c, float size) {
    return g.Advance(c.cp, c.size > 0 ? c.size : size, c.bold);
}

float Width(const ScaledGlyphs& g, const std::vector<Char>& line, float size) {
    float w = 0;
    for (const Char& c : line) w += Advance(g, c, size);
    return w;
}

Laid Lay(const ScaledGlyphs& g, const std::vector<Char>& chars, float size, float maxWidth, bool wrap, float spacing) {
    Laid l;
    l.size = size;
    l.lineHeight = g.LineHeight(size) * spacing;
    std::vector<Char> line;
    float width = 0;
    std::size_t lastSpace = std::string::npos;
    auto flush = [&] {
        l.widths.push_back(Width(g, line, size));
        l.lines.push_back(std::move(line));
        line.clear();
        width = 0;
        lastSpace = std::string::npos;
    };
    for (const Char& c : chars) {
        if (c.cp == U'\n') {
            flush();
            continue;
        }
        const float a = Advance(g, c, size);
        if (wrap && width + a > maxWidth + 0.01f && !line.empty() && c.cp != U' ') {
            if (lastSpace != std::string::npos) {
                std::vector<Char> rest(line.begin() + static_cast<std::ptrdiff_t>(lastSpace) + 1, line.end());
                line.resize(lastSpace);
                flush();
                line = std::move(rest);
                width = Width(g, line, size);
            } else {
                l.fits = false;  // one word wider than the rectangle
                flush();
            }
        }
        if (c.cp == U' ') lastSpace = line.size();
        line.push_back(c);
        width += a;
    }
    flush();
    for (float w : l.widths)
        if (w > maxWidth + 0.01f) l.fits = false;
    return l;
}

}  // namespace

std::string Label::PlainText() const { return richText ? Encode(Parse(_text, true)) : _text; }

Label::Layout Label::ComputeLayout() const { return ComputeLayout(PixelsPerCanvasUnit(GetGameObject())); }

Label::Layout Label::ComputeLayout(float pixelsPerUnit) const {
    const RectData* rd = GetGameObject().GetTransform().Rect();
    const glm::vec2 box = rd ? glm::vec2(rd->rect.z, rd->rect.w) : glm::vec2(1e9f);
    const auto chars = Parse(_text, richText);
    const ScaledGlyphs g{Glyphs(), pixelsPerUnit};
    Laid laid = Lay(g, chars, fontSize, box.x, wrap, lineSpacing);
    if (bestFit)
        for (float s = fontSize; s > minFontSize;) {
            if (laid.fits && laid.lineHeight * static_cast<float>(laid.lines.size()) <= box.y + 0.01f) break;
            s = std::max(minFontSize, s - 1);
            laid = Lay(g, chars, s, box.x, wrap, lineSpacing);
        }
    if (overflow != Overflow::Overflow) {
        const auto keep = static_cast<std::size_t>(std::max(1.f, std::floor((box.y + 0.01f) / laid.lineHeight)));
        const bool cut = laid.lines.size() > keep;
        if (cut) {
            laid.lines.resize(keep);
            laid.widths.resize(keep);
        }
        if (overflow == Overflow::Ellipsis && (cut || laid.widths.back() > box.x + 0.01f)) {
            auto& last = laid.lines.back();
            Char dots = last.empty() ? Char{U'…', std::nullopt, false, 0} : last.back();
            dots.cp = U'…';
            const float dotWidth = Advance(g, dots, laid.size);
            while (!last.empty() && (Width(g, last, laid.size) + dotWidth > box.x + 0.01f || last.back().cp == U' '))
                last.pop_back();
            last.push_back(dots);
            laid.widths.back() = Width(g, last, laid.size);
        }
    }
    Layout out;
    out.size = laid.size;
    out.height = laid.lineHeight * static_cast<float>(laid.lines.size());
    for (std::size_t i = 0; i < laid.lines.size(); ++i) out.lines.push_back({Encode(laid.lines[i]), laid.widths[i]});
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
    in.defaultGeneration = _glyphs ? 0 : IGlyphSource::DefaultGeneration();
}

glm::vec2 Label::PreferredSize() const {
    const RectData* r = GetGameObject().GetTransform().Rect();
    const float width = r ? r->rect.z : 0;
    ReadInputs(_scratchInputs, {0, 0, width, 0}, PixelsPerCanvasUnit(GetGameObject()));
    if (_preferredValid && _scratchInputs == _preferredInputs) return _preferred;
    const ScaledGlyphs g{Glyphs(), _scratchInputs.pixelsPerUnit};
    const auto chars = Parse(_text, richText);
    const Laid laid = Lay(g, chars, fontSize, 1e9f, false, lineSpacing);
    float w = 0;
    for (float x : laid.widths) w = std::max(w, x);
    float h = laid.lineHeight * static_cast<float>(laid.lines.size());
    // A wrapping label is as tall as its lines at its present width (known from the previous layout).
    if (wrap && r && width > 0 && width < w) {
        const Laid wrapped = Lay(g, chars, fontSize, width, true, lineSpacing);
        h = wrapped.lineHeight * static_cast<float>(wrapped.lines.size());
    }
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
        std::swap(_quadInputs, _scratchInputs);
        BuildQuads();
        _quadsValid = true;
    }
    for (const Quad& q : _quads) {
        Color col = q.ownColor ? q.color : tint;
        if (q.ownColor) col.a *= tint.a;
        mesh.AddQuad(q.texture, q.min, q.max, q.uvMin, q.uvMax, col);
    }
}

void Label::BuildQuads() const {
    _quads.clear();
    const Layout layout = ComputeLayout(_quadInputs.pixelsPerUnit);
    const ScaledGlyphs g{Glyphs(), _quadInputs.pixelsPerUnit};
    const glm::vec2 align = LayoutGroup::AlignmentFactor(alignment);
    const glm::vec4 r = _quadInputs.rect;
    const float lineHeight = g.LineHeight(layout.size) * lineSpacing;
    float top = r.y + r.w - (r.w - layout.height) * align.y;
    // Markup colours survive layout by re-parsing each line's styles in order.
    const auto chars = Parse(_text, richText);
    std::size_t styleIndex = 0;
    for (const Line& line : layout.lines) {
        std::vector<Char> glyphs;
        Decode(line.text, glyphs, Char{});
        float pen = r.x + (r.z - line.width) * align.x;
        const float baseline = top - g.Ascent(layout.size);
        for (Char c : glyphs) {
            while (styleIndex < chars.size() && chars[styleIndex].cp != c.cp) ++styleIndex;
            if (styleIndex < chars.size()) {
                c.color = chars[styleIndex].color;
                c.bold = chars[styleIndex].bold;
                c.size = chars[styleIndex].size;
                ++styleIndex;
            }
            const GlyphMetrics m = g.Glyph(c.cp, c.size > 0 ? c.size : layout.size, c.bold);
            if (m.quad.z > 0 && m.quad.w > 0)
                _quads.push_back({m.texture,
                                  {pen + m.quad.x, baseline + m.quad.y},
                                  {pen + m.quad.x + m.quad.z, baseline + m.quad.y + m.quad.w},
                                  {m.uv.x, m.uv.y},
                                  {m.uv.z, m.uv.w},
                                  c.color.has_value(),
                                  c.color.value_or(Color::White())});
            pen += m.advance;
        }
        top -= lineHeight;
    }
}

}  // namespace Engine

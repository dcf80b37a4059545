#pragma once

#include "engine/ui/glyph_source.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

/// UTF-8 text in its object's rectangle. Text is literal unless `richText` is set; then `<color=#hex>`, `<b>` and
/// `<size=n>` (with their closing tags) change the runs they enclose.
class Label final : public Graphic, public ILayoutSource {
public:
    enum class Overflow { Overflow, Truncate, Ellipsis };

    void SetText(std::string utf8) { _text = std::move(utf8); }
    const std::string& Text() const { return _text; }
    /// The text without markup (the text itself unless rich).
    std::string PlainText() const;

    /// Canvas units; 36 by default.
    float fontSize = 36;
    bool richText = false;
    Alignment alignment = Alignment::MiddleCenter;
    /// Breaks lines at spaces to fit the width; true by default.
    bool wrap = true;
    /// What happens to lines below the rectangle; Overflow (drawn anyway) by default.
    Overflow overflow = Overflow::Overflow;
    /// Shrinks the size (down to `minFontSize`) until the text fits; off by default.
    bool bestFit = false;
    float minFontSize = 10;
    /// Multiplies the line height; 1 by default.
    float lineSpacing = 1;

    /// nullptr: the default source.
    void SetGlyphSource(std::shared_ptr<IGlyphSource> source) { _glyphs = std::move(source); }
    const std::shared_ptr<IGlyphSource>& GlyphSource() const { return _glyphs; }

    struct Line {
        std::string text;  ///< UTF-8 of the line as laid out (plain)
        float width = 0;
    };
    struct Layout {
        float size = 0;  ///< the font size used (after best fit)
        std::vector<Line> lines;
        float height = 0;
    };
    /// Lays the text out in the current rectangle.
    Layout ComputeLayout() const;

    void BuildMesh(UiMesh& mesh, Color tint) const override;
    /// Unwrapped width, and the height of the lines wrapped at the present width.
    glm::vec2 PreferredSize() const override;

private:
    IGlyphSource& Glyphs() const { return _glyphs ? *_glyphs : IGlyphSource::Default(); }
    std::string _text;
    std::shared_ptr<IGlyphSource> _glyphs;
};

}  // namespace Engine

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
    /// Lays the text out in the current rectangle, at the scale of the canvas it is on.
    Layout ComputeLayout() const;

    void BuildMesh(UiMesh& mesh, Color tint) const override;
    /// Unwrapped width, and the height of the lines wrapped at the present width.
    glm::vec2 PreferredSize() const override;

private:
    IGlyphSource& Glyphs() const { return _glyphs ? *_glyphs : IGlyphSource::Default(); }

    /// What a layout depends on; a label drawn again with the same inputs reuses its last glyphs.
    struct Inputs {
        std::string text;
        bool richText = false;
        float fontSize = 0, minFontSize = 0, lineSpacing = 0;
        Alignment alignment = Alignment::MiddleCenter;
        bool wrap = false, bestFit = false;
        Overflow overflow = Overflow::Overflow;
        glm::vec4 rect{0};
        const IGlyphSource* glyphs = nullptr;
        float pixelsPerUnit = 0;  ///< of the canvas the label is drawn on
        std::uint64_t defaultGeneration = 0;
        bool operator==(const Inputs&) const = default;
    };
    struct Quad {
        const Texture* texture;
        glm::vec2 min, max, uvMin, uvMax;
        bool ownColor;  ///< markup set `color` (its alpha is still multiplied by the tint's)
        Color color;
    };
    /// Copies this label's inputs into `inputs`, reusing its text buffer.
    void ReadInputs(Inputs& inputs, const glm::vec4& rect, float pixelsPerUnit) const;
    /// Lays the text out in the current rectangle, at `pixelsPerUnit`, into the thread's layout buffers.
    void LayOut(float pixelsPerUnit) const;
    void BuildQuads() const;

    std::string _text;
    std::shared_ptr<IGlyphSource> _glyphs;
    mutable Inputs _quadInputs, _scratchInputs;
    mutable bool _quadsValid = false;
    mutable std::vector<Quad> _quads;
    // The last preferred size and what it was measured from (the text, the size and the width it wrapped at).
    mutable Inputs _preferredInputs;
    mutable bool _preferredValid = false;
    mutable glm::vec2 _preferred{0};
};

}  // namespace Engine

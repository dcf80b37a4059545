#pragma once

#include "engine/graphics/color.h"
#include "engine/graphics/draw_list.h"

#include <glm/glm.hpp>

#include <memory>
#include <string_view>
#include <vector>

namespace Engine {

class Font;
class Texture;

enum class TextAlignH { Left, Center, Right };
enum class TextAlignV { Top, Middle, Bottom };
enum class TextOverflow { Overflow, Truncate, Ellipsis };

struct TextSettings {
    std::shared_ptr<Font> font;
    float size = 36;          ///< units (canvas units for labels)
    float pixelsPerUnit = 1;  ///< screen pixels per unit: glyphs are rendered at size * pixelsPerUnit pixels
    glm::vec2 box{0, 0};      ///< units; width 0: no wrapping, height 0: no vertical limit
    bool wrap = true;
    TextAlignH alignH = TextAlignH::Left;
    TextAlignV alignV = TextAlignV::Top;
    float lineSpacing = 1;  ///< times the font's line height
    TextOverflow overflow = TextOverflow::Overflow;
    bool bestFit = false;  ///< shrink (down to minSize) until the text fits the box
    float minSize = 10;    ///< units
};

/// A glyph placed in the box, in units with the box's bottom left at the origin.
struct GlyphQuad {
    glm::vec2 min{0}, max{0};
    glm::vec4 uv{0};  ///< u0, v0 (top), u1, v1 (bottom)
    const Texture* texture = nullptr;
    int line = 0;
    int face = 0;
};

struct TextLayoutResult {
    std::vector<GlyphQuad> quads;
    glm::vec2 size{0};  ///< the laid out text's extent in units
    int lines = 0;
    float fontSize = 0;      ///< the size used (smaller than asked when best fit shrank it)
    bool truncated = false;  ///< lines or characters were dropped
};

/// Lays UTF-8 text out into glyph quads: word wrapping at the box width ('\n' breaks too), alignment in the box,
/// line spacing, truncation or an ellipsis when it does not fit, and best-fit shrinking.
TextLayoutResult LayoutText(std::string_view utf8, const TextSettings& settings);

/// Appends laid out glyphs transformed by `matrix`, one command per atlas page.
void AppendText(DrawList& list, const TextLayoutResult& text, const glm::mat4& matrix, const Color& color, SortKey key,
                const Material* material = nullptr);

}  // namespace Engine

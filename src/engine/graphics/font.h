#pragma once

#include <glm/glm.hpp>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace Engine {

class Texture;

/// One rasterised glyph in the shared atlas, in pixels of the size it was rendered at.
struct Glyph {
    const Texture* texture = nullptr;
    glm::vec4 uv{0};    ///< u0, v0 (top), u1, v1 (bottom)
    glm::vec2 size{0};  ///< the bitmap's width and height
    float top = 0;      ///< the bitmap's top edge above the baseline
    float advance = 0;
    int face = 0;             ///< which face of the font drew it (0: the primary, then the fallbacks)
    char32_t codepoint = 0;   ///< what that face draws (the replacement mark for what no face has)
    bool rasterised = false;  ///< the bitmap is in the atlas (or there is none to draw)
};

/// A typeface with fallbacks: glyphs the primary face lacks come from the first fallback that has them. Glyphs
/// are rendered at the pixel size they are drawn at and kept in an atlas keyed by (face, pixel size, glyph).
class Font final {
public:
    /// `paths`: the primary face first, then the fallbacks. Fails when the primary cannot be opened.
    static std::shared_ptr<Font> Load(const std::vector<std::string>& paths, std::string& error);
    /// The game's faces in `<fontDir>`: Quicksand in the weight asked for ("Regular", "Medium", "Bold"),
    /// falling back to Inter, then to Droid Sans Fallback for Chinese, Japanese and Korean.
    static std::shared_ptr<Font> Game(const std::string& fontDir, const std::string& weight, std::string& error);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    /// The glyph with its bitmap in the atlas, rasterised on the first request.
    const Glyph& GetGlyph(char32_t codepoint, int pixelSize);
    /// The pen's advance alone; measuring a text this way puts nothing into the atlas.
    float Advance(char32_t codepoint, int pixelSize);
    /// Rasterises the glyphs of `text` now, so that drawing it later changes no atlas page.
    void Prepare(std::u32string_view text, int pixelSize);
    /// The same at every pixel size this font has drawn at so far.
    void PrepareDrawnSizes(std::u32string_view text);
    /// Pixels from the baseline to the top of the tallest glyph of the primary face, and the line height.
    float Ascent(int pixelSize);
    float LineHeight(int pixelSize);
    float Kerning(char32_t a, char32_t b, int pixelSize);
    /// The face that has `codepoint`, or -1 when none does.
    int FaceFor(char32_t codepoint);
    std::size_t FaceCount() const { return _paths.size(); }

private:
    Font() = default;
    void* Open(int face, int pixelSize);
    Glyph& Metrics(char32_t codepoint, int pixelSize);
    std::vector<std::string> _paths;
    std::map<std::pair<int, int>, void*> _fonts;  ///< (face, pixel size) -> TTF_Font
    std::map<std::tuple<int, int, char32_t>, Glyph> _glyphs;
};

}  // namespace Engine

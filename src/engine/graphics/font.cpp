/*
 * Turns characters into textured glyphs by way of SDL_ttf. A request goes through Metrics, which
 * picks the face and caches the advance, and GetGlyph adds the bitmap on first use by rendering it
 * in white, packing it into the shared atlas and storing its page and texture coordinates. Font
 * handles and glyphs are cached per font, while atlas pages are shared by all fonts and are never
 * dropped, so the raw texture pointers in glyphs outlast the font that made them.
 */
#include "engine/graphics/font.h"

#include "engine/core/log.h"
#include "engine/graphics/texture.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

namespace Engine {

namespace {

/// Shelves of glyph bitmaps on 1024 x 1024 pages, shared by every font. Once a page is on the GL, its pixels live
/// there alone: the page keeps each bitmap it took (white ones as their alpha only, the usual case) to make its
/// pixels again should another context or a reader need them, and a new glyph goes up as its own rectangle.
class GlyphAtlas final {
public:
    static constexpr int kSize = 1024;
    static GlyphAtlas& Shared() {
        static GlyphAtlas atlas;
        return atlas;
    }
    /// Copies an RGBA bitmap in and returns its page and top-left corner.
    std::pair<const Texture*, glm::ivec2> Add(int w, int h, std::span<const std::uint8_t> pixels) {
        // Only the last page takes new glyphs. Once one does not fit there, a fresh page is opened
        // and the room left on the old one stays unused.
        if (_pages.empty() || !Fits(w, h)) {
            auto page = std::make_shared<Page>();
            page->texture = Texture::FromMaker(
                kSize, kSize, std::vector<std::uint8_t>(static_cast<std::size_t>(kSize) * kSize * 4, 0),
                [weak = std::weak_ptr<Page>(page)] {
                    // The page owns the texture, so the maker holds the page only weakly; a strong
                    // reference would let the two keep each other alive.
                    const auto held = weak.lock();
                    return held ? held->Make() : std::vector<std::uint8_t>{};
                },
                false);
            _pages.push_back(std::move(page));
            // Starting at 1, 1 leaves a clear row and column along the page's edge.
            _cursor = {1, 1};
            _shelf = 0;
        }
        // With the cursor at x = 1000, a glyph 30 wide would need 1031 columns, so it starts a new
        // shelf below the tallest glyph of the current one, with a clear row between.
        if (_cursor.x + w + 1 > kSize) {
            _cursor = {1, _cursor.y + _shelf + 1};
            _shelf = 0;
        }
        const glm::ivec2 at = _cursor;
        Page& page = *_pages.back();
        // The bitmap is recorded before the texture is updated, so pixels made from here on
        // already include it.
        page.Keep(at, w, h, pixels);
        page.texture->UpdateMade(at.x, at.y, w, h, pixels);
        _cursor.x += w + 1;  // one clear pixel between glyphs keeps filtering from bleeding
        _shelf = std::max(_shelf, h);
        return {page.texture.get(), at};
    }

private:
    /// A bitmap as the page keeps it.
    struct Kept {
        glm::ivec2 at{0}, size{0};
        bool white = true;                ///< every pixel is white: `bytes` holds the alpha alone
        std::vector<std::uint8_t> bytes;  ///< the alpha of each pixel, or the RGBA pixels when not white
    };
    struct Page {
        std::shared_ptr<Texture> texture;
        std::vector<Kept> kept;

        void Keep(glm::ivec2 at, int w, int h, std::span<const std::uint8_t> pixels) {
            const std::size_t count = static_cast<std::size_t>(w) * h;
            Kept entry{at, {w, h}, true, {}};
            // The scan stops at the first pixel that is not white. Transparent pixels count as
            // white if their colour is, and a white bitmap then costs one byte a pixel instead of
            // four.
            for (std::size_t i = 0; i < count && entry.white; ++i)
                entry.white = pixels[i * 4] == 255 && pixels[i * 4 + 1] == 255 && pixels[i * 4 + 2] == 255;
            if (entry.white) {
                entry.bytes.resize(count);
                for (std::size_t i = 0; i < count; ++i) entry.bytes[i] = pixels[i * 4 + 3];
            } else {
                entry.bytes.assign(pixels.begin(), pixels.begin() + static_cast<std::ptrdiff_t>(count * 4));
            }
            kept.push_back(std::move(entry));
        }
        std::vector<std::uint8_t> Make() const {
            // Starts from the same all-zero pixels the texture was created with, so the gaps
            // between glyphs stay clear.
            std::vector<std::uint8_t> pixels(static_cast<std::size_t>(kSize) * kSize * 4, 0);
            for (const Kept& entry : kept)
                for (int y = 0; y < entry.size.y; ++y)
                    for (int x = 0; x < entry.size.x; ++x) {
                        const std::size_t from = static_cast<std::size_t>(y) * entry.size.x + x;
                        // A glyph at {1, 1} puts its first pixel at (1 * 1024 + 1) * 4 = byte
                        // 4100.
                        std::uint8_t* to =
                            &pixels[(static_cast<std::size_t>(entry.at.y + y) * kSize + entry.at.x + x) * 4];
                        if (entry.white) {
                            to[0] = to[1] = to[2] = 255;
                            to[3] = entry.bytes[from];
                        } else {
                            std::memcpy(to, &entry.bytes[from * 4], 4);
                        }
                    }
            return pixels;
        }
    };

    // Works out where Add would place the glyph without moving the cursor, so its wrap rule has to
    // match the one in Add. With the cursor at {1000, 980} and a shelf of 20, a glyph 30 by 30
    // wraps and needs 980 + 20 + 1 + 30 + 1 = 1032 rows, so it calls for a new page.
    bool Fits(int w, int h) const {
        if (_cursor.x + w + 1 <= kSize) return _cursor.y + h + 1 <= kSize;
        return _cursor.y + _shelf + 1 + h + 1 <= kSize;
    }
    std::vector<std::shared_ptr<Page>> _pages;
    glm::ivec2 _cursor{1, 1};
    int _shelf = 0;
};

bool EnsureTtf(std::string& error) {
    // The library is started only if it is not running yet, so loading several fonts does not
    // raise its initialisation count.
    if (TTF_WasInit() || TTF_Init() == 0) return true;
    error = std::string("cannot start the font library: ") + TTF_GetError();
    return false;
}

}  // namespace

std::shared_ptr<Font> Font::Load(const std::vector<std::string>& paths, std::string& error) {
    if (paths.empty()) {
        error = "a font needs at least one face";
        return nullptr;
    }
    if (!EnsureTtf(error)) return nullptr;
    std::shared_ptr<Font> font(new Font());
    font->_paths = paths;
    // Opening the primary face here reports a bad path at load time. Size 16 is also what FaceFor
    // probes with, so the handle is reused.
    if (!font->Open(0, 16)) {
        error = "cannot open font " + paths[0] + ": " + TTF_GetError();
        return nullptr;
    }
    return font;
}

std::shared_ptr<Font> Font::Game(const std::string& fontDir, const std::string& weight, std::string& error) {
    namespace fs = std::filesystem;
    // The primary path goes in unchecked, so that a missing file is reported by Load, while
    // fallbacks are listed only if they exist. Their order decides which face wins for a character
    // both have.
    std::vector<std::string> paths{(fs::path(fontDir) / ("Quicksand-" + weight + ".ttf")).string()};
    for (const char* name : {"Inter-Regular.otf", "DroidSansFallbackFull.ttf"})
        if (fs::exists(fs::path(fontDir) / name)) paths.push_back((fs::path(fontDir) / name).string());
    return Load(paths, error);
}

Font::~Font() {
    for (auto& [key, font] : _fonts) TTF_CloseFont(static_cast<TTF_Font*>(font));
}

void* Font::Open(int face, int pixelSize) {
    // A failed open leaves a null slot, so the next call for the same face and size tries again.
    auto& slot = _fonts[{face, pixelSize}];
    if (!slot) {
        slot = TTF_OpenFont(_paths[face].c_str(), pixelSize);
        if (slot) TTF_SetFontHinting(static_cast<TTF_Font*>(slot), TTF_HINTING_LIGHT);
    }
    return slot;
}

// Coverage does not depend on size, so every face is probed at 16 pixels. Fallbacks are opened
// only when the faces before them lack the character.
int Font::FaceFor(char32_t codepoint) {
    for (std::size_t i = 0; i < _paths.size(); ++i)
        if (auto* f = static_cast<TTF_Font*>(Open(static_cast<int>(i), 16)); f && TTF_GlyphIsProvided32(f, codepoint))
            return static_cast<int>(i);
    return -1;
}

float Font::Ascent(int pixelSize) {
    return static_cast<float>(TTF_FontAscent(static_cast<TTF_Font*>(Open(0, pixelSize))));
}

// Taken from the primary face alone, so a line keeps its height when a fallback supplies some of
// its glyphs.
float Font::LineHeight(int pixelSize) {
    return static_cast<float>(TTF_FontLineSkip(static_cast<TTF_Font*>(Open(0, pixelSize))));
}

float Font::Kerning(char32_t a, char32_t b, int pixelSize) {
    return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(static_cast<TTF_Font*>(Open(0, pixelSize)), a, b));
}

Glyph& Font::Metrics(char32_t codepoint, int pixelSize) {
    int face = FaceFor(codepoint);
    if (face < 0) {
        face = 0;
        codepoint = 0xFFFD;  // the replacement mark, or the primary face's missing-glyph box
    }
    // The key uses the face and codepoint after substitution, so all characters no face has share
    // one entry per size. References into a std::map stay valid as others are inserted, which lets
    // callers hold on to a glyph.
    auto [it, fresh] = _glyphs.try_emplace({face, pixelSize, codepoint});
    Glyph& glyph = it->second;
    if (!fresh) return glyph;
    glyph.face = face;
    glyph.codepoint = codepoint;
    auto* font = static_cast<TTF_Font*>(Open(face, pixelSize));
    if (!font) {
        glyph.rasterised = true;  // nothing to draw
        return glyph;
    }
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    TTF_GlyphMetrics32(font, codepoint, &minx, &maxx, &miny, &maxy, &advance);
    glyph.advance = static_cast<float>(advance);
    // Blanks have an advance but no bitmap; marking them done keeps them out of the atlas.
    if (codepoint == U' ' || codepoint == U'\t') glyph.rasterised = true;
    return glyph;
}

float Font::Advance(char32_t codepoint, int pixelSize) { return Metrics(codepoint, pixelSize).advance; }

const Glyph& Font::GetGlyph(char32_t codepoint, int pixelSize) {
    Glyph& glyph = Metrics(codepoint, pixelSize);
    if (glyph.rasterised) return glyph;
    // Measuring a text takes only the advances; the bitmap goes into the atlas when the glyph is first drawn.
    glyph.rasterised = true;
    auto* font = static_cast<TTF_Font*>(Open(glyph.face, pixelSize));
    // Rendering in white leaves the colour to the vertices, which the sprite shader multiplies in,
    // and lets the atlas keep the alpha alone.
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font, glyph.codepoint, SDL_Color{255, 255, 255, 255});
    // The flag is already set, so a glyph that fails to render keeps its advance, has no texture
    // and is not tried again.
    if (!rendered) return glyph;
    // On a little-endian machine this format lies in memory as R, G, B, A, the byte order the
    // atlas expects.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(rendered);
    if (!rgba) return glyph;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
    // Copied row by row because a surface's pitch may be wider than its pixels, while the atlas
    // takes tightly packed rows.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(pixels.data() + static_cast<std::size_t>(y) * rgba->w * 4,
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    auto [page, at] = GlyphAtlas::Shared().Add(rgba->w, rgba->h, pixels);
    const float s = GlyphAtlas::kSize;
    glyph.texture = page;
    glyph.size = {rgba->w, rgba->h};
    // For a 30 by 40 bitmap at {1, 1} this gives 1/1024, 1/1024, 31/1024, 41/1024; s is a float,
    // so the division keeps its fraction.
    glyph.uv = {at.x / s, at.y / s, (at.x + rgba->w) / s, (at.y + rgba->h) / s};
    // The bitmap is one line tall with the baseline at the face's ascent.
    glyph.top = static_cast<float>(TTF_FontAscent(font));
    SDL_FreeSurface(rgba);
    return glyph;
}

void Font::Prepare(std::u32string_view text, int pixelSize) {
    for (char32_t c : text) GetGlyph(c, pixelSize);
}

void Font::PrepareDrawnSizes(std::u32string_view text) {
    std::vector<int> sizes;
    // Sizes are collected before anything is prepared, because Prepare adds to _glyphs. Glyphs
    // that were only measured have no texture and do not count, so a font that has drawn nothing
    // prepares nothing.
    for (const auto& [key, glyph] : _glyphs)
        if (glyph.texture) sizes.push_back(std::get<1>(key));
    std::sort(sizes.begin(), sizes.end());
    sizes.erase(std::unique(sizes.begin(), sizes.end()), sizes.end());
    for (int px : sizes) Prepare(text, px);
}

}  // namespace Engine

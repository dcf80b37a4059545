#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

struct SDL_Surface;

namespace Engine {

/// An RGBA8 image on the GPU, linearly filtered with mipmaps. The pixels stay on the CPU until the first draw
/// uploads them (so textures can be built before the context exists); later changes are uploaded again. A texture
/// loaded from a file or decoded from memory lets its pixels go once uploaded (the GL keeps its own copy) and
/// decodes its file or its encoded bytes again if another context or a reader needs them; so does one made by a
/// function that can make its pixels again. One decoded from memory may also rest, its GL copy let go while
/// nothing draws it, and come back at its next draw.
class Texture final {
public:
    /// `pixels` holds width * height * 4 bytes, rows from the top.
    static std::shared_ptr<Texture> FromPixels(int width, int height, std::span<const std::uint8_t> pixels,
                                               bool mipmaps = true);
    /// Pixels made by `make` (width * height * 4 bytes, rows from the top), which is called again to bring them back
    /// if another context or a reader needs them after the upload let them go.
    static std::shared_ptr<Texture> FromMaker(int width, int height, std::vector<std::uint8_t> pixels,
                                              std::function<std::vector<std::uint8_t>()> make, bool mipmaps = true);
    /// The same, taking over the pixels instead of copying them.
    static std::shared_ptr<Texture> FromOwnedPixels(int width, int height, std::vector<std::uint8_t>&& pixels,
                                                    bool mipmaps = true);
    /// A picture that the GL draws into (Renderer::DrawInto), without smaller levels; it holds no pixels on the CPU
    /// and reads as opaque to the renderers. What is drawn into it is lost with its context.
    static std::shared_ptr<Texture> Target(int width, int height);
    /// Loads a PNG (or any format SDL_image reads); nullptr and `error` set when it cannot.
    static std::shared_ptr<Texture> Load(const std::string& path, std::string& error);
    /// Decodes a PNG or JPEG held in memory; nullptr and `error` set when the bytes are not a picture.
    static std::shared_ptr<Texture> Decode(std::span<const std::uint8_t> bytes, std::string& error);
    /// The same picture, kept as its encoded bytes and decoded at its first bind or read, so that pictures that
    /// arrive together are not all held decoded before the first of them is drawn. Bytes that do not show as a whole
    /// PNG or JPEG (EncodedPictureSize) are decoded at once, as Decode does; bytes that pass and still fail to
    /// decode later are logged and leave the picture clear.
    static std::shared_ptr<Texture> DecodeLater(std::span<const std::uint8_t> bytes, std::string& error);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return _width; }
    int Height() const { return _height; }
    glm::vec2 Size() const { return {_width, _height}; }
    /// Replaces a rectangle of pixels (rows from the top); uploaded before the next draw.
    void SetPixels(int x, int y, int width, int height, std::span<const std::uint8_t> pixels);
    /// Replaces a rectangle of a made picture whose maker already gives the change: once the picture is uploaded,
    /// the rectangle alone goes to the GL before the next draw and no copy of the whole stays on the CPU (a picture
    /// with mipmaps is made again and goes up whole, its levels with it). A picture without a maker takes the change
    /// as SetPixels does.
    void UpdateMade(int x, int y, int width, int height, std::span<const std::uint8_t> pixels);
    /// Counts the changes made with SetPixels and UpdateMade, for those who keep what they read of the pixels.
    std::uint32_t Revision() const { return _revision; }
    /// The pixels on the CPU (read back from the file when they were let go).
    std::span<const std::uint8_t> Pixels() const;
    /// Bytes of pixels held on the CPU now: none once a picture from a file, from memory or from a maker is uploaded.
    std::size_t CpuBytes() const { return _pixels.size(); }

    /// What the renderers ask of a picture's alpha is answered from a summary by blocks of `kAlphaBlock` pixels
    /// square, kept beside the GL copy: the blocks a rectangle touches count whole, so an answer may take in a
    /// few pixels around the rectangle, never fewer.
    static constexpr int kAlphaBlock = 4;
    /// The smallest rectangle (x, y from the top left, width, height) of whole blocks holding every pixel of `rect`
    /// that is not clear, cut to `rect`; width 0 when all of it is clear.
    glm::ivec4 VisibleBounds(glm::ivec4 rect) const;

    /// Makes now what the first upload makes besides handing over the pixels (the smaller levels, the summary of
    /// the alpha), so that the upload itself is quick. Needs no GL context: a texture that no other thread uses yet
    /// may be prepared off the main thread.
    void PrepareUpload();
    /// The GL holds the picture from its `level`th smaller level down (clamped to the chain), for a picture that is
    /// only drawn at 2^level or more texels a screen pixel along its more shrunk axis, where the GL samples those
    /// levels alone: the finer ones would never be read. What a picture without smaller levels holds stays whole.
    /// With several callers the finest level asked for stands; a picture on the GL goes up again at its next bind.
    void HoldFromLevel(int level);
    /// The level the GL holds the picture from (0: the picture itself).
    int HeldLevel() const;
    /// Uploads if needed and returns the GL name. Needs a current GL context.
    unsigned Bind() const;
    /// Uploads every texture made so far that is still alive and has changes not yet uploaded, so that a scene
    /// about to run draws without uploads. Needs a current GL context. Resting pictures stay as they are.
    static void UploadPending();
    /// Counts the binds of every texture; each Bind stamps its texture with the count.
    static std::uint64_t BindCount();
    /// Pictures decoded from memory that no Bind has touched since `since` (a BindCount) let their GL copy go and
    /// rest as their encoded bytes, to be decoded and uploaded again by their next Bind. Returns the bytes of
    /// pixels the GL let go. Needs a current GL context.
    static std::size_t RestUnboundSince(std::uint64_t since);
    /// The picture rests: its pixels are held only as its encoded bytes.
    bool Resting() const { return _resting; }
    /// Lets this picture's GL copy go now, as RestUnboundSince does for those not drawn; false (and nothing changes)
    /// when it cannot rest: it is not decoded from memory, not uploaded yet (but one whose decoding waits for its
    /// first bind), or on another context.
    bool Rest();

private:
    Texture() = default;
    /// A texture that `UploadPending` does not know of yet, taking over `pixels` (cut to width * height * 4 bytes,
    /// or clear when there are fewer); the makers that hand one out list it.
    static std::shared_ptr<Texture> Unlisted(int width, int height, std::vector<std::uint8_t>&& pixels, bool mipmaps);
    /// The pixels of a loaded surface (freed here) as an unlisted texture; nullptr and `error` when there are none.
    static std::shared_ptr<Texture> FromSurface(SDL_Surface* loaded, const std::string& what, std::string& error);
    /// Brings back pixels let go after the upload (transparent, and logged, when the file cannot be read again).
    void Restore() const;
    /// Fills `_alphaBlocks` from the pixels.
    void SummariseAlpha() const;
    /// Copies a rectangle (rows from the top, cut to the picture) into `_pixels`.
    void CopyIn(int x, int y, int width, int height, std::span<const std::uint8_t> pixels);
    /// A rectangle of a made picture changed after its upload, waiting for the next Bind.
    struct PendingRect {
        glm::ivec4 rect;  ///< x, y, width, height
        std::vector<std::uint8_t> pixels;
    };
    int _width = 0, _height = 0;
    bool _mipmaps = true;
    mutable std::vector<std::uint8_t> _pixels;
    std::string _source;  ///< the file the pixels came from
    /// The encoded picture the pixels were decoded from; with neither it nor `_source`, the pixels stay on the CPU.
    std::shared_ptr<const std::vector<std::uint8_t>> _encoded;
    std::function<std::vector<std::uint8_t>()> _make;  ///< makes the pixels again
    mutable bool _released = false;
    mutable unsigned _id = 0;
    /// The drawing context the texture name belongs to: another window's context uploads its own.
    mutable void* _context = nullptr;
    mutable bool _dirty = true;
    mutable bool _resting = false;
    bool _target = false;                ///< drawn into by the GL, never uploaded
    mutable std::uint64_t _boundAt = 0;  ///< the BindCount of the last Bind
    std::optional<int> _heldFrom;        ///< the level asked for by HoldFromLevel
    mutable int _storedLevel = 0;        ///< the level the GL storage was laid out for
    mutable std::vector<PendingRect> _pendingRects;
    std::uint32_t _revision = 0;
    /// The highest alpha of each block, rows from the top; empty until asked for or uploaded, and after a change.
    mutable std::vector<std::uint8_t> _alphaBlocks;
    /// The levels below the picture, made ahead of the upload by `PrepareUpload`; empty otherwise.
    mutable std::vector<std::vector<std::uint8_t>> _levels;
};

/// Writes RGBA8 pixels (rows from the top) as a PNG file; false and `error` when it cannot.
bool SavePng(const std::string& path, int width, int height, std::span<const std::uint8_t> pixels, std::string& error);

/// Textures by path, shared while anyone holds them.
class TextureCache final {
public:
    static TextureCache& Shared();
    /// The texture at `path`, loading it on the first request; nullptr (logged) when it cannot be read.
    std::shared_ptr<Texture> Get(const std::string& path);
    /// Makes `texture`, read from `path` elsewhere, the one that `Get` gives while anyone holds it.
    void Put(const std::string& path, const std::shared_ptr<Texture>& texture) { _textures[path] = texture; }
    void Clear() { _textures.clear(); }

private:
    std::map<std::string, std::weak_ptr<Texture>> _textures;
};

}  // namespace Engine

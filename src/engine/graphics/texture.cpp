#include "engine/graphics/texture.h"

#include "engine/core/log.h"
#include "engine/graphics/encoded_picture.h"
#include "engine/graphics/mipmap_chain.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace Engine {

namespace {
/// Every texture alive (a weak list: textures are owned by those who draw them).
std::vector<std::weak_ptr<Texture>>& Made() {
    static std::vector<std::weak_ptr<Texture>> made;
    return made;
}
/// The list's length after its last pruning.
std::size_t& MadeAfterPruning() {
    static std::size_t count = 0;
    return count;
}

void PruneMade() {
    std::erase_if(Made(), [](const std::weak_ptr<Texture>& t) { return t.expired(); });
    MadeAfterPruning() = Made().size();
}

std::uint64_t& Binds() {
    static std::uint64_t count = 0;
    return count;
}

/// Lists a texture about to be handed out. The expired entries go when pending textures are uploaded, or when the
/// list has doubled since it was last pruned, so that a long stretch without uploads keeps it bounded.
std::shared_ptr<Texture> Listed(std::shared_ptr<Texture> texture) {
    if (!texture) return texture;
    if (Made().size() >= 2 * MadeAfterPruning() + 64) PruneMade();
    Made().push_back(texture);
    return texture;
}
}  // namespace

std::shared_ptr<Texture> Texture::FromPixels(int width, int height, std::span<const std::uint8_t> pixels,
                                             bool mipmaps) {
    const std::size_t bytes = static_cast<std::size_t>(std::max(0, width)) * std::max(0, height) * 4;
    const auto given = pixels.first(std::min(pixels.size(), bytes));
    return Listed(Unlisted(width, height, std::vector<std::uint8_t>(given.begin(), given.end()), mipmaps));
}

std::shared_ptr<Texture> Texture::Unlisted(int width, int height, std::vector<std::uint8_t>&& pixels, bool mipmaps) {
    std::shared_ptr<Texture> texture(new Texture());
    texture->_width = width;
    texture->_height = height;
    texture->_mipmaps = mipmaps;
    const std::size_t bytes = static_cast<std::size_t>(std::max(0, width)) * std::max(0, height) * 4;
    // Too few pixels leave the picture clear; too many are cut to its size.
    if (pixels.size() < bytes)
        texture->_pixels.assign(bytes, 0);
    else {
        pixels.resize(bytes);
        texture->_pixels = std::move(pixels);
    }
    return texture;
}

std::shared_ptr<Texture> Texture::Target(int width, int height) {
    std::shared_ptr<Texture> texture(new Texture());
    texture->_width = width;
    texture->_height = height;
    texture->_mipmaps = false;
    texture->_target = true;
    const int columns = (width + kAlphaBlock - 1) / kAlphaBlock, rows = (height + kAlphaBlock - 1) / kAlphaBlock;
    texture->_alphaBlocks.assign(static_cast<std::size_t>(std::max(0, columns)) * std::max(0, rows), 255);
    return texture;
}

std::shared_ptr<Texture> Texture::FromOwnedPixels(int width, int height, std::vector<std::uint8_t>&& pixels,
                                                  bool mipmaps) {
    return Listed(Unlisted(width, height, std::move(pixels), mipmaps));
}

std::shared_ptr<Texture> Texture::FromMaker(int width, int height, std::vector<std::uint8_t> pixels,
                                            std::function<std::vector<std::uint8_t>()> make, bool mipmaps) {
    if (pixels.size() != static_cast<std::size_t>(width) * height * 4)
        Log::Error("a made picture of {}x{} came with {} bytes of pixels", width, height, pixels.size());
    auto texture = FromOwnedPixels(width, height, std::move(pixels), mipmaps);
    texture->_make = std::move(make);
    return texture;
}

std::shared_ptr<Texture> Texture::FromSurface(SDL_Surface* loaded, const std::string& what, std::string& error) {
    if (!loaded) {
        error = "cannot read image " + what + ": " + IMG_GetError();
        return nullptr;
    }
    const int width = loaded->w, height = loaded->h;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
    // The decoded rows are converted straight into the texture's own pixels, in one pass; pictures of indexed
    // colours take the way through a converted copy. A large picture is held twice at most while it is read.
    const bool converted = !SDL_ISPIXELFORMAT_INDEXED(loaded->format->format) && !SDL_MUSTLOCK(loaded) &&
                           SDL_ConvertPixels(width, height, loaded->format->format, loaded->pixels, loaded->pitch,
                                             SDL_PIXELFORMAT_ABGR8888, pixels.data(), width * 4) == 0;
    if (!converted) {
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
        if (!rgba) {
            SDL_FreeSurface(loaded);
            error = "cannot convert image " + what + ": " + SDL_GetError();
            return nullptr;
        }
        for (int y = 0; y < height; ++y)
            std::memcpy(pixels.data() + static_cast<std::size_t>(y) * width * 4,
                        static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch,
                        static_cast<std::size_t>(width) * 4);
        SDL_FreeSurface(rgba);
    }
    SDL_FreeSurface(loaded);
    return Unlisted(width, height, std::move(pixels), true);
}

std::shared_ptr<Texture> Texture::Load(const std::string& path, std::string& error) {
    auto texture = Listed(FromSurface(IMG_Load(path.c_str()), path, error));
    if (texture) texture->_source = path;
    return texture;
}

namespace {
SDL_Surface* DecodeSurface(std::span<const std::uint8_t> bytes) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    return stream ? IMG_Load_RW(stream, 1) : nullptr;
}
}  // namespace

void Texture::Restore() const {
    if (!_released) return;
    _released = false;
    const std::size_t bytes = static_cast<std::size_t>(_width) * _height * 4;
    if (_make) {
        _pixels = _make();
        if (_pixels.size() != bytes) {
            Log::Error("cannot make the picture of {}x{} again: {} bytes came back", _width, _height, _pixels.size());
            _pixels.assign(bytes, 0);
        }
        return;
    }
    std::string error;
    const std::string what = _encoded ? std::string("decoded from memory") : _source;
    const auto again = _encoded ? FromSurface(DecodeSurface(*_encoded), what, error)
                                : FromSurface(IMG_Load(_source.c_str()), what, error);
    if (!again || again->_width != _width || again->_height != _height) {
        Log::Error("cannot read the picture {} again: {}", what, again ? "its size changed" : error);
        _pixels.assign(bytes, 0);
    } else {
        _pixels = std::move(again->_pixels);
    }
}

std::span<const std::uint8_t> Texture::Pixels() const {
    Restore();
    return _pixels;
}

std::shared_ptr<Texture> Texture::Decode(std::span<const std::uint8_t> bytes, std::string& error) {
    if (bytes.empty()) {
        error = "cannot read image from memory: no bytes";
        return nullptr;
    }
    auto texture = Listed(FromSurface(DecodeSurface(bytes), "from memory", error));
    // The encoded bytes are a fraction of the pixels: keeping them lets the pixels go after the upload.
    if (texture) texture->_encoded = std::make_shared<const std::vector<std::uint8_t>>(bytes.begin(), bytes.end());
    return texture;
}

std::shared_ptr<Texture> Texture::DecodeLater(std::span<const std::uint8_t> bytes, std::string& error) {
    const auto size = EncodedPictureSize(bytes);
    if (!size) return Decode(bytes, error);
    std::shared_ptr<Texture> texture(new Texture());
    texture->_width = size->x;
    texture->_height = size->y;
    texture->_encoded = std::make_shared<const std::vector<std::uint8_t>>(bytes.begin(), bytes.end());
    // As if uploaded once and let go: the first bind or read decodes the bytes.
    texture->_released = true;
    return Listed(texture);
}

Texture::~Texture() {
    if (_id && _context == SDL_GL_GetCurrentContext()) glDeleteTextures(1, &_id);
}

void Texture::CopyIn(int x, int y, int width, int height, std::span<const std::uint8_t> pixels) {
    for (int row = 0; row < height; ++row) {
        const int ty = y + row;
        if (ty < 0 || ty >= _height) continue;
        for (int col = 0; col < width; ++col) {
            const int tx = x + col;
            if (tx < 0 || tx >= _width) continue;
            std::memcpy(&_pixels[(static_cast<std::size_t>(ty) * _width + tx) * 4],
                        &pixels[(static_cast<std::size_t>(row) * width + col) * 4], 4);
        }
    }
}

void Texture::SetPixels(int x, int y, int width, int height, std::span<const std::uint8_t> pixels) {
    Restore();
    CopyIn(x, y, width, height, pixels);
    _pendingRects.clear();
    _alphaBlocks.clear();
    _levels.clear();
    ++_revision;
    // The pixels no longer match their file, encoded bytes or maker, which could not bring them back: they stay here.
    _source.clear();
    _encoded.reset();
    _make = nullptr;
    _dirty = true;
}

namespace {
/// Uploads the levels below the first into the bound texture's storage. They are made here rather than by the GL:
/// a software driver draws its own chain with a program that it compiles first, which costs a launch more than
/// the whole chain of every picture on its first screen.
void UploadMipmaps(std::span<const std::vector<std::uint8_t>> levels, glm::ivec2 size) {
    for (std::size_t index = 0; index < levels.size(); ++index) {
        size = NextMipmapSize(size);
        glTexSubImage2D(GL_TEXTURE_2D, static_cast<GLint>(index + 1), 0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                        levels[index].data());
    }
}
}  // namespace

void Texture::PrepareUpload() {
    Restore();
    if (_mipmaps && _levels.empty()) _levels = MipmapChain(_pixels, {_width, _height});
    if (_alphaBlocks.empty()) SummariseAlpha();
}

void Texture::HoldFromLevel(int level) {
    const int wanted = _heldFrom ? std::min(*_heldFrom, level) : level;
    if (_heldFrom == wanted) return;
    _heldFrom = wanted;
    // Already on the GL at another level: it goes up again, at this one.
    if (_id && !_target) _dirty = true;
}

int Texture::HeldLevel() const {
    if (!_mipmaps || !_heldFrom) return 0;
    return std::clamp(*_heldFrom, 0, MipmapLevelCount({_width, _height}) - 1);
}

void Texture::UpdateMade(int x, int y, int width, int height, std::span<const std::uint8_t> pixels) {
    if (!_make) {
        SetPixels(x, y, width, height, pixels);
        return;
    }
    const int x0 = std::max(0, x), y0 = std::max(0, y);
    const int x1 = std::min(_width, x + width), y1 = std::min(_height, y + height);
    if (x0 >= x1 || y0 >= y1 || pixels.size() < static_cast<std::size_t>(width) * height * 4) return;
    ++_revision;
    if (!_alphaBlocks.empty()) {
        // Blocks wholly inside the rectangle take its alpha alone; those it only touches keep their old highest
        // as well, which may count a few clear pixels but never misses one that is not.
        const int columns = (_width + kAlphaBlock - 1) / kAlphaBlock;
        for (int by = y0 / kAlphaBlock; by <= (y1 - 1) / kAlphaBlock; ++by)
            for (int bx = x0 / kAlphaBlock; bx <= (x1 - 1) / kAlphaBlock; ++bx)
                if (bx * kAlphaBlock >= x0 && (bx + 1) * kAlphaBlock <= x1 && by * kAlphaBlock >= y0 &&
                    (by + 1) * kAlphaBlock <= y1)
                    _alphaBlocks[static_cast<std::size_t>(by) * columns + bx] = 0;
        for (int ty = y0; ty < y1; ++ty)
            for (int tx = x0; tx < x1; ++tx) {
                std::uint8_t& block =
                    _alphaBlocks[static_cast<std::size_t>(ty / kAlphaBlock) * columns + tx / kAlphaBlock];
                block = std::max(block, pixels[(static_cast<std::size_t>(ty - y) * width + (tx - x)) * 4 + 3]);
            }
    }
    if (!_released || _dirty || !_id || _mipmaps) {
        // Not on the GL yet, about to go whole, or with levels below it that are made from the whole picture: the
        // change joins the pixels held here, or the maker's next pixels when they were let go, and the picture goes
        // up whole.
        if (!_released) CopyIn(x, y, width, height, pixels);
        _levels.clear();
        _dirty = true;
        return;
    }
    PendingRect pending{{x0, y0, x1 - x0, y1 - y0}, {}};
    pending.pixels.resize(static_cast<std::size_t>(x1 - x0) * (y1 - y0) * 4);
    for (int ty = y0; ty < y1; ++ty)
        std::memcpy(&pending.pixels[static_cast<std::size_t>(ty - y0) * (x1 - x0) * 4],
                    &pixels[(static_cast<std::size_t>(ty - y) * width + (x0 - x)) * 4],
                    static_cast<std::size_t>(x1 - x0) * 4);
    _pendingRects.push_back(std::move(pending));
}

unsigned Texture::Bind() const {
    if (_id && _context != SDL_GL_GetCurrentContext()) {
        _id = 0;
        _dirty = true;
    }
    // Storage is laid out once for the level the picture is held from; another level takes new storage.
    const int held = HeldLevel();
    if (_id && _dirty && _storedLevel != held) {
        glDeleteTextures(1, &_id);
        _id = 0;
    }
    bool allocate = false;
    if (!_id) {
        glGenTextures(1, &_id);
        _context = SDL_GL_GetCurrentContext();
        allocate = true;
    }
    glBindTexture(GL_TEXTURE_2D, _id);
    if (_dirty && (_width <= 0 || _height <= 0)) _dirty = false;  // nothing to show
    _boundAt = ++Binds();
    _resting = false;
    if (_target) {
        if (allocate) {
            glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, _width, _height);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        }
        _dirty = false;
        return _id;
    }
    if (!_dirty && !_pendingRects.empty()) {
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        for (const PendingRect& pending : _pendingRects)
            glTexSubImage2D(GL_TEXTURE_2D, 0, pending.rect.x, pending.rect.y, pending.rect.z, pending.rect.w, GL_RGBA,
                            GL_UNSIGNED_BYTE, pending.pixels.data());
        _pendingRects.clear();
    }
    if (_dirty) {
        _dirty = false;
        _pendingRects.clear();
        Restore();
        // The GL's first level is the picture itself, or the smaller level it is held from.
        glm::ivec2 base{_width, _height};
        for (int level = 0; level < held; ++level) base = NextMipmapSize(base);
        if (allocate) {
            // Storage of a fixed size for the picture and every level below it, laid out once; later changes
            // are written into it.
            glTexStorage2D(GL_TEXTURE_2D, _mipmaps ? MipmapLevelCount(base) : 1, GL_RGBA8, base.x, base.y);
            _storedLevel = held;
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, _mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        }
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        // Rows are stored from the top; texture coordinates put v = 0 at the top row as well.
        if (_mipmaps) {
            if (_levels.empty()) _levels = MipmapChain(_pixels, {_width, _height});
            const std::span<const std::vector<std::uint8_t>> levels(_levels);
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, base.x, base.y, GL_RGBA, GL_UNSIGNED_BYTE,
                            held ? levels[static_cast<std::size_t>(held) - 1].data() : _pixels.data());
            UploadMipmaps(levels.subspan(static_cast<std::size_t>(held)), base);
            std::vector<std::vector<std::uint8_t>>().swap(_levels);
        } else {
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, _pixels.data());
        }
        // The GL keeps its own copy; a picture from a file, from memory or from a maker can be brought back
        // should another context need it. What the renderers ask of its alpha is kept.
        if (!_source.empty() || _encoded || _make) {
            if (_alphaBlocks.empty()) SummariseAlpha();
            std::vector<std::uint8_t>().swap(_pixels);
            _released = true;
        }
    }
    return _id;
}

void Texture::SummariseAlpha() const {
    const int columns = (_width + kAlphaBlock - 1) / kAlphaBlock, rows = (_height + kAlphaBlock - 1) / kAlphaBlock;
    _alphaBlocks.assign(static_cast<std::size_t>(columns) * rows, 0);
    if (_pixels.size() < static_cast<std::size_t>(_width) * _height * 4) return;
    for (int y = 0; y < _height; ++y) {
        std::uint8_t* blocks = _alphaBlocks.data() + static_cast<std::size_t>(y / kAlphaBlock) * columns;
        const std::uint8_t* alpha = _pixels.data() + static_cast<std::size_t>(y) * _width * 4 + 3;
        for (int x = 0; x < _width; ++x)
            blocks[x / kAlphaBlock] = std::max(blocks[x / kAlphaBlock], alpha[static_cast<std::size_t>(x) * 4]);
    }
}

glm::ivec4 Texture::VisibleBounds(glm::ivec4 rect) const {
    const int x0 = std::max(0, rect.x), y0 = std::max(0, rect.y);
    const int x1 = std::min(_width, rect.x + rect.z), y1 = std::min(_height, rect.y + rect.w);
    if (x0 >= x1 || y0 >= y1) return {x0, y0, 0, 0};
    if (_alphaBlocks.empty()) {
        Restore();
        SummariseAlpha();
    }
    const int columns = (_width + kAlphaBlock - 1) / kAlphaBlock;
    int left = columns, right = -1, top = -1, bottom = -1;
    for (int by = y0 / kAlphaBlock; by <= (y1 - 1) / kAlphaBlock; ++by)
        for (int bx = x0 / kAlphaBlock; bx <= (x1 - 1) / kAlphaBlock; ++bx) {
            if (_alphaBlocks[static_cast<std::size_t>(by) * columns + bx] == 0) continue;
            left = std::min(left, bx), right = std::max(right, bx);
            if (top < 0) top = by;
            bottom = by;
        }
    if (right < 0) return {x0, y0, 0, 0};
    const int vx0 = std::max(x0, left * kAlphaBlock), vx1 = std::min(x1, (right + 1) * kAlphaBlock);
    const int vy0 = std::max(y0, top * kAlphaBlock), vy1 = std::min(y1, (bottom + 1) * kAlphaBlock);
    return {vx0, vy0, vx1 - vx0, vy1 - vy0};
}

void Texture::UploadPending() {
    if (!SDL_GL_GetCurrentContext()) return;  // nothing draws yet: the first draw uploads
    PruneMade();
    for (const auto& weak : Made())
        if (const auto texture = weak.lock();
            texture && !texture->_resting && (texture->_dirty || !texture->_id || !texture->_pendingRects.empty()))
            texture->Bind();
}

std::uint64_t Texture::BindCount() { return Binds(); }

bool Texture::Rest() {
    // Only a picture whose pixels are already let go and whose encoded bytes bring them back rests.
    void* context = SDL_GL_GetCurrentContext();
    if (!context || !_encoded || !_released) return false;
    if (!_id && _dirty && _pendingRects.empty()) {
        _resting = true;  // never decoded yet: nothing to let go on the GL
        return true;
    }
    if (!_id || _dirty || _context != context) return false;
    glDeleteTextures(1, &_id);
    _id = 0;
    _dirty = true;
    _resting = true;
    return true;
}

std::size_t Texture::RestUnboundSince(std::uint64_t since) {
    if (!SDL_GL_GetCurrentContext()) return 0;
    PruneMade();
    std::size_t bytes = 0;
    for (const auto& weak : Made()) {
        const auto texture = weak.lock();
        if (!texture || texture->_boundAt > since) continue;
        const bool onGl = texture->_id != 0;
        if (texture->Rest() && onGl) bytes += static_cast<std::size_t>(texture->_width) * texture->_height * 4;
    }
    return bytes;
}

bool SavePng(const std::string& path, int width, int height, std::span<const std::uint8_t> pixels, std::string& error) {
    if (pixels.size() < static_cast<std::size_t>(width) * height * 4) {
        error = "too few pixels for " + path;
        return false;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.data()), width, height,
                                                              32, width * 4, SDL_PIXELFORMAT_ABGR8888);
    if (!surface) {
        error = std::string("cannot make an image: ") + SDL_GetError();
        return false;
    }
    const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!ok) error = "cannot write " + path + ": " + IMG_GetError();
    return ok;
}

TextureCache& TextureCache::Shared() {
    static TextureCache cache;
    return cache;
}

std::shared_ptr<Texture> TextureCache::Get(const std::string& path) {
    if (auto it = _textures.find(path); it != _textures.end())
        if (auto texture = it->second.lock()) return texture;
    std::string error;
    auto texture = Texture::Load(path, error);
    if (!texture) {
        Log::Error(error);
        return nullptr;
    }
    _textures[path] = texture;
    return texture;
}

}  // namespace Engine

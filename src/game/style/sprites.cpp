/*
 * Finds interface pictures by name and turns them into sprites with a frame, a scale and slice
 * borders. Sprite looks in an atlas built on first use, falls back to a separate texture, and then
 * applies the size and border from the JSON index; Picture uses neither atlas nor index. Results,
 * misses included, stay in one map keyed by resource path. PrepareKitAtlas and PicturesAhead let
 * the decoding happen before a screen asks.
 */
#include "game/style/sprites.h"

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/graphics/texture.h"
#include "engine/platform/resources.h"
#include "engine/ui/image.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace Cadenzo::Style {

namespace {
const Engine::Json& Index() {
    // Read once; a missing or unparsable file leaves a default `Json`, and is not tried again.
    static Engine::Json index = [] {
        auto text = Engine::Resources::LoadText("UI/sprites");
        if (!text) return Engine::Json();
        auto parsed = Engine::Json::TryParse(*text);
        return parsed ? *parsed : Engine::Json();
    }();
    return index;
}

// Makes the whole texture the sprite's picture. The fields are written only once the texture is
// there, so a failure leaves `found` and the rest as they were.
bool Load(const std::string& path, UiSprite& sprite) {
    auto file = Engine::Resources::Find(path, {".png"});
    if (!file) return false;
    auto texture = Engine::TextureCache::Shared().Get(file->string());
    if (!texture) return false;
    sprite.texture = texture;
    sprite.frame.texture = texture.get();
    sprite.frame.size = {static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    sprite.rect = {0, 0, texture->Width(), texture->Height()};
    sprite.found = true;
    return true;
}

/// The small pictures of the kit (icons, pills, panels, stars) share one texture, so that a screen of them draws
/// in a few calls. Large ones (glows, rings, gradients) stay textures of their own: effects draw them whole.
constexpr int kAtlasWidth = 2048;
// Limit for each side, not for the area: a 400 x 20 picture stays out.
constexpr int kAtlasLargest = 384;
/// Pixels around each picture repeat its edge, so that filtering and the first mipmaps do not reach a neighbour.
constexpr int kAtlasPad = 4;

/// Where one picture stands in the atlas, and the file that brings its pixels back.
struct AtlasEntry {
    std::string file;
    // `at` is the corner of the picture itself, inside its padding, so the first one stands at (4,
    // 4).
    glm::ivec2 at{0}, size{0};  ///< top-left corner, size
};
using AtlasEntries = std::map<std::string, AtlasEntry>;

/// Copies each picture (`pictureOf(name, entry)`) to its place, its edge repeated into the padding around it; empty
/// when a picture cannot be had.
template <class PictureOf>
std::vector<std::uint8_t> ComposeAtlas(int height, const AtlasEntries& entries, PictureOf pictureOf) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(kAtlasWidth) * height * 4, 0);
    for (const auto& [name, entry] : entries) {
        const std::shared_ptr<Engine::Texture> picture = pictureOf(name, entry);
        if (!picture) return {};
        const int w = entry.size.x, h = entry.size.y;
        const auto source = picture->Pixels();
        for (int y = -kAtlasPad; y < h + kAtlasPad; ++y) {
            // Clamping sends padding rows to the nearest edge: with h = 32, y from -4 to -1 reads
            // row 0, and y from 32 to 35 reads row 31.
            const int sy = std::clamp(y, 0, h - 1);
            for (int x = -kAtlasPad; x < w + kAtlasPad; ++x) {
                const int sx = std::clamp(x, 0, w - 1);
                // `at` lies at least kAtlasPad inside the atlas, so the sums stay in range even at
                // x or y = -4.
                const std::size_t to = (static_cast<std::size_t>(entry.at.y + y) * kAtlasWidth +
                                        static_cast<std::size_t>(entry.at.x + x)) *
                                       4;
                std::memcpy(&pixels[to], &source[(static_cast<std::size_t>(sy) * w + sx) * 4], 4);
            }
        }
    }
    return pixels;
}

// Packs the small pictures in its constructor and does not change afterwards. Entries and texture
// stay null when no picture qualifies, and Place then refuses every name.
class KitAtlas final {
public:
    static KitAtlas& Shared() {
        // A local static is initialised under a lock, so a thread that arrives during the build
        // waits for the finished atlas.
        static KitAtlas atlas;
        return atlas;
    }
    /// Fills `sprite` from the atlas; false when the picture is not in it.
    bool Place(const std::string& name, UiSprite& sprite) const {
        if (!_entries || !_texture) return false;
        auto it = _entries->find(name);
        if (it == _entries->end()) return false;
        const glm::vec2 size = it->second.size;
        const glm::vec2 at = it->second.at;
        const glm::vec2 whole{_texture->Width(), _texture->Height()};
        sprite.texture = _texture;
        sprite.frame.texture = _texture.get();
        sprite.frame.size = size;
        // Rows count down from the top, so the second value is the lower edge and the fourth the
        // upper. A 64 x 32 picture at (4, 4) in a 2048 x 512 atlas gets 4/2048, 36/512, 68/2048,
        // 4/512.
        sprite.frame.uv = {at.x / whole.x, (at.y + size.y) / whole.y, (at.x + size.x) / whole.x, at.y / whole.y};
        sprite.rect = {at, size};
        sprite.found = true;
        return true;
    }

private:
    KitAtlas() {
        if (!Index().IsObject()) return;
        std::vector<std::pair<std::string, std::shared_ptr<Engine::Texture>>> pictures;
        auto entries = std::make_shared<AtlasEntries>();
        for (const auto& [name, entry] : Index().AsObject()) {
            auto file = Engine::Resources::Find("UI/" + name, {".png"});
            if (!file) continue;
            std::string error;
            auto picture = Engine::Texture::Load(file->string(), error);
            // Pictures passed over here are not lost: Sprite falls back to Load for them.
            if (!picture || picture->Width() > kAtlasLargest || picture->Height() > kAtlasLargest) continue;
            (*entries)[name] = {file->string(), {}, {picture->Width(), picture->Height()}};
            pictures.emplace_back(name, std::move(picture));
        }
        if (pictures.empty()) return;
        // Shelves, tallest pictures first.
        std::sort(pictures.begin(), pictures.end(),
                  [](const auto& a, const auto& b) { return a.second->Height() > b.second->Height(); });
        glm::ivec2 cursor{0, 0};
        int shelf = 0;
        for (const auto& [name, picture] : pictures) {
            AtlasEntry& entry = (*entries)[name];
            // Padding on both sides: a 64 x 32 picture takes a box of 72 x 40.
            const glm::ivec2 box = entry.size + 2 * kAtlasPad;
            // Opens a new shelf below the tallest box of this one. At x = 2000 a box 72 wide would
            // end at 2072, past 2048, so it moves to x = 0. The widest box, 384 + 8 = 392, fits an
            // empty shelf.
            if (cursor.x + box.x > kAtlasWidth) cursor = {0, cursor.y + shelf}, shelf = 0;
            entry.at = cursor + kAtlasPad;
            cursor.x += box.x;
            shelf = std::max(shelf, box.y);
        }
        // The last shelf is still open, so its height is added here.
        const int height = cursor.y + shelf;
        std::map<std::string, std::shared_ptr<Engine::Texture>> loaded(pictures.begin(), pictures.end());
        // Drops the second set of references, so that `loaded` alone holds the pictures here.
        pictures.clear();
        auto pixels = ComposeAtlas(height, *entries, [&](const std::string& name, const AtlasEntry&) {
            // Hands the picture over and empties its place in the map, so that its memory can go
            // once its pixels are copied, not after the whole atlas is composed.
            return std::exchange(loaded[name], nullptr);
        });
        _entries = entries;
        // The GL holds the atlas once it is uploaded; the pictures' files bring its pixels back should a reader or
        // another context ask for them.
        _texture = Engine::Texture::FromMaker(kAtlasWidth, height, std::move(pixels), [height, entries] {
            return ComposeAtlas(height, *entries, [](const std::string&, const AtlasEntry& entry) {
                std::string error;
                auto picture = Engine::Texture::Load(entry.file, error);
                // A picture of another size no longer fits its reserved place, so it counts as a
                // failure and the maker gives no pixels.
                if (picture && picture->Size() != glm::vec2(entry.size)) error = "its size changed";
                if (!picture || !error.empty()) {
                    Engine::Log::Error("[Style] the interface atlas cannot read {} again: {}", entry.file, error);
                    return std::shared_ptr<Engine::Texture>{};
                }
                return picture;
            });
        });
        // Composed off the main thread, the atlas makes its smaller levels there too.
        _texture->PrepareUpload();
    }

    std::shared_ptr<Engine::Texture> _texture;
    std::shared_ptr<const AtlasEntries> _entries;
};

std::map<std::string, UiSprite>& Cache() {
    // A map keeps its nodes in place as it grows, which lets Sprite and Picture return references
    // into it.
    static std::map<std::string, UiSprite> cache;
    return cache;
}
}  // namespace

void PrepareKitAtlas() { KitAtlas::Shared(); }

// Decodes the pictures and prepares their upload, but leaves entering them in the shared cache to
// Keep.
PicturesAhead PicturesAhead::Read(const std::vector<std::string>& resourcePaths) {
    PicturesAhead ahead;
    for (const std::string& path : resourcePaths) {
        auto file = Engine::Resources::Find(path, {".png"});
        if (!file) continue;
        std::string error;
        auto picture = Engine::Texture::Load(file->string(), error);
        if (!picture) continue;  // the screen that asks for it says so
        picture->PrepareUpload();
        // The file path is the key that Load asks the cache for, so a later lookup meets this
        // picture.
        ahead._pictures.emplace_back(file->string(), std::move(picture));
    }
    return ahead;
}

void PicturesAhead::Keep() && {
    // Holds a reference until the program ends, so the pictures outlive this object whatever the
    // cache does with its own.
    static std::vector<std::shared_ptr<Engine::Texture>> kept;
    for (auto& [file, picture] : _pictures) {
        Engine::TextureCache::Shared().Put(file, picture);
        kept.push_back(std::move(picture));
    }
    _pictures.clear();
}

const UiSprite& Sprite(const std::string& name) {
    // The key has the prefix, so Sprite("star") and Picture("UI/star") share one entry, filled by
    // whichever asks first.
    auto [it, added] = Cache().try_emplace("UI/" + name);
    UiSprite& sprite = it->second;
    // An earlier miss comes back too, with `found` false, without another search or warning.
    if (!added) return sprite;
    if (!KitAtlas::Shared().Place(name, sprite) && !Load("UI/" + name, sprite)) {
        Engine::Log::Warning("[Style] the interface picture '{}' is missing", name);
        return sprite;
    }
    const Engine::Json* entry = Index().Find(name);
    if (entry && entry->IsObject()) {
        const Engine::Json* size = entry->Find("size");
        // Only the width is used: a picture 128 pixels wide with size [64, 64] gets 64 / 128 = 0.5
        // units per pixel.
        if (size && size->IsArray() && size->Size() == 2 && size->AsArray()[0].AsDouble() > 0)
            sprite.unitsPerPixel = static_cast<float>(size->AsArray()[0].AsDouble()) / sprite.frame.size.x;
        const Engine::Json* borderPtr = entry->Find("border");
        // The index gives borders in units and the frame takes pixels: at 0.5 units per pixel, 12
        // becomes 24. The size must therefore be read first.
        if (borderPtr && borderPtr->IsArray() && borderPtr->Size() == 4) {
            const auto& border = borderPtr->AsArray();
            for (int i = 0; i < 4; ++i)
                sprite.frame.border[i] = static_cast<float>(border[i].AsDouble()) / sprite.unitsPerPixel;
            sprite.sliced =
                border[0].AsDouble() + border[1].AsDouble() + border[2].AsDouble() + border[3].AsDouble() > 0;
        }
    }
    return sprite;
}

void Apply(Engine::Image& image, const UiSprite& sprite) {
    // A missing picture leaves the image as it was.
    if (!sprite.found) return;
    image.SetSprite(sprite.frame);
    image.pixelsPerUnitMultiplier = sprite.unitsPerPixel;
    image.type = sprite.sliced ? Engine::Image::Type::Sliced : Engine::Image::Type::Simple;
}

const UiSprite& Picture(const std::string& resourcePath) {
    auto [it, added] = Cache().try_emplace(resourcePath);
    if (added && !Load(resourcePath, it->second))
        Engine::Log::Warning("[Style] the picture '{}' is missing", resourcePath);
    return it->second;
}

}  // namespace Cadenzo::Style

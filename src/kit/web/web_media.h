#pragma once

// What the web loader hands out for pictures, and the seam through which downloaded bytes become them: the
// engine's image decoder plugs in with SetImageDecoder; without one, a picture does not decode and its source
// counts as failed. Sounds are the engine's own clips (engine/audio/audio_clip.h).

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace CoreKit::Webloader2 {

/// A decoded picture held in memory.
class Texture {
public:
    virtual ~Texture() = default;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    /// True once the engine has released it; a cached texture is then treated as gone.
    virtual bool IsDestroyed() const { return false; }
    /// Always used at full resolution, whatever the global texture-quality limit.
    bool ignoreMipmapLimit = false;
};

/// A rectangle of a texture placed around a pivot, in pixels.
struct Sprite final {
    std::shared_ptr<Texture> texture;
    float x = 0, y = 0, width = 0, height = 0;
    float pivotX = 0.5f, pivotY = 0.5f;  ///< fraction of the rectangle
    float pixelsPerUnit = 100;
    float WidthUnits() const { return width / pixelsPerUnit; }
    float HeightUnits() const { return height / pixelsPerUnit; }
    bool IsDestroyed() const { return !texture || texture->IsDestroyed(); }
};

/// The format a sound download is expected in. The engine's decoder recognises the format from the bytes, so this
/// only documents what the caller asked for.
enum class AudioType { Unknown, MPEG, WAV, OGGVORBIS };

class MediaDecoders final {
public:
    using ImageDecoder = std::function<std::shared_ptr<Texture>(std::span<const std::uint8_t>)>;

    static void SetImageDecoder(ImageDecoder decoder);
    /// Nothing when no decoder is set or the bytes do not decode.
    static std::shared_ptr<Texture> DecodeImage(std::span<const std::uint8_t> bytes);
};

}  // namespace CoreKit::Webloader2

#pragma once

// What the web loader hands out for pictures and sounds, and the seam through which downloaded bytes become them.
// The engine's decoders plug in here (SetImageDecoder, SetAudioDecoder); without one, a picture or a sound does
// not decode and its source counts as failed.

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

enum class AudioType { Unknown, MPEG, WAV, OGGVORBIS };

/// A decoded sound held in memory.
class AudioClip {
public:
    virtual ~AudioClip() = default;
    /// Seconds.
    virtual double Length() const = 0;
    virtual bool IsDestroyed() const { return false; }
};

class MediaDecoders final {
public:
    using ImageDecoder = std::function<std::shared_ptr<Texture>(std::span<const std::uint8_t>)>;
    using AudioDecoder = std::function<std::shared_ptr<AudioClip>(std::span<const std::uint8_t>, AudioType)>;

    static void SetImageDecoder(ImageDecoder decoder);
    static void SetAudioDecoder(AudioDecoder decoder);
    /// Nothing when no decoder is set or the bytes do not decode.
    static std::shared_ptr<Texture> DecodeImage(std::span<const std::uint8_t> bytes);
    static std::shared_ptr<AudioClip> DecodeAudio(std::span<const std::uint8_t> bytes, AudioType type);
};

}  // namespace CoreKit::Webloader2

#pragma once

// The seam through which downloaded bytes become the engine's textures: the engine reads pictures from files only,
// so the decoder from memory plugs in here (SetImageDecoder); without one, a picture does not decode and its source
// counts as failed. Sounds decode through the engine's clips (engine/audio/audio_clip.h).

#include "engine/graphics/texture.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace CoreKit::Webloader2 {

/// The format a sound download is expected in. The engine's decoder recognises the format from the bytes, so this
/// only documents what the caller asked for.
enum class AudioType { Unknown, MPEG, WAV, OGGVORBIS };

class MediaDecoders final {
public:
    using ImageDecoder = std::function<std::shared_ptr<Engine::Texture>(std::span<const std::uint8_t>)>;

    static void SetImageDecoder(ImageDecoder decoder);
    /// Nothing when no decoder is set or the bytes do not decode.
    static std::shared_ptr<Engine::Texture> DecodeImage(std::span<const std::uint8_t> bytes);
};

}  // namespace CoreKit::Webloader2

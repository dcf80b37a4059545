#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <optional>
#include <span>

namespace Engine {

/// The size of a PNG or JPEG held in memory, read without decoding it, for pictures that decode only when first
/// drawn. Nothing when the bytes are of another format or not whole: a PNG must run chunk by chunk, each checked
/// against its CRC, from its header to its end chunk; a JPEG must give its size in a frame header and end with its
/// end marker. Bytes that pass may still hold data that does not decode; the decoder says so when it meets them.
std::optional<glm::ivec2> EncodedPictureSize(std::span<const std::uint8_t> bytes);

}  // namespace Engine

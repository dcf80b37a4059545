/*
 * Reads a picture's width and height straight from its encoded bytes. EncodedPictureSize picks a
 * reader by the leading bytes; PngSize then walks and checks every chunk up to the end chunk,
 * while JpegSize checks the last two bytes and walks segments only as far as the frame header.
 * Each step is bounds-checked before it reads, and whatever does not fit the format gives nullopt.
 */
#include "engine/graphics/encoded_picture.h"

#include <algorithm>
#include <array>

namespace Engine {

namespace {

std::uint32_t BigEndian32(const std::uint8_t* at) {
    // The bytes are widened to unsigned before the shift, since a byte of 0x80 or more moved up by
    // 24 would not fit a signed int.
    return (std::uint32_t{at[0]} << 24) | (std::uint32_t{at[1]} << 16) | (std::uint32_t{at[2]} << 8) | at[3];
}

int BigEndian16(const std::uint8_t* at) { return (at[0] << 8) | at[1]; }

/// The CRC of PNG chunks (the reflected polynomial 0xEDB88320).
std::uint32_t Crc32(std::span<const std::uint8_t> bytes) {
    // Built once, on the first call: entry n is the CRC step for the byte value n, so the loop
    // below handles a byte per lookup instead of a bit at a time.
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (const std::uint8_t b : bytes) c = table[(c ^ b) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

constexpr std::array<std::uint8_t, 8> kPngSignature{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};

std::optional<glm::ivec2> PngSize(std::span<const std::uint8_t> bytes) {
    std::size_t at = kPngSignature.size();
    std::optional<glm::ivec2> size;
    // A chunk is 4 bytes of length, 4 of type, the data and 4 of CRC, so 12 bytes is the least
    // that can follow.
    while (at + 12 <= bytes.size()) {
        const std::uint32_t length = BigEndian32(&bytes[at]);
        // The loop condition keeps this subtraction from wrapping, and comparing this way avoids
        // adding an unchecked length to the position.
        if (length > bytes.size() - at - 12) return std::nullopt;  // runs past the end
        // The CRC covers type and data but not the length. For the header chunk at 8 with length
        // 13, that is bytes 12 to 28, and the CRC sits at 29.
        const auto typed = bytes.subspan(at + 4, 4 + std::size_t{length});
        if (Crc32(typed) != BigEndian32(&bytes[at + 8 + length])) return std::nullopt;
        const std::uint32_t type = BigEndian32(typed.data());
        constexpr std::uint32_t kHeader = 0x49484452, kEnd = 0x49454E44;  // "IHDR", "IEND"
        // The first chunk has to be the header; its size is held back until the end chunk turns
        // up, so a file cut short yields nothing.
        if (!size) {
            if (type != kHeader || length != 13) return std::nullopt;
            const std::uint32_t width = BigEndian32(&typed[4]), height = BigEndian32(&typed[8]);
            if (width == 0 || height == 0 || width > (1u << 15) || height > (1u << 15)) return std::nullopt;
            size = glm::ivec2(static_cast<int>(width), static_cast<int>(height));
        } else if (type == kEnd) {
            return size;
        }
        at += 12 + std::size_t{length};
    }
    return std::nullopt;  // no end chunk
}

std::optional<glm::ivec2> JpegSize(std::span<const std::uint8_t> bytes) {
    // The end marker must be the very last two bytes; even one byte of padding after it gives
    // nullopt.
    if (bytes.size() < 4 || bytes[bytes.size() - 2] != 0xFF || bytes[bytes.size() - 1] != 0xD9) return std::nullopt;
    // Segments follow the start marker, each a marker and a length that counts itself, up to the first frame header.
    std::size_t at = 2;
    while (at + 4 <= bytes.size()) {
        if (bytes[at] != 0xFF) return std::nullopt;
        const std::uint8_t marker = bytes[at + 1];
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        if (marker == 0xD8 || marker == 0xD9 || marker == 0xDA) return std::nullopt;  // no frame header first
        const int length = BigEndian16(&bytes[at + 2]);
        // The length includes its own two bytes, so less than 2 is invalid. A segment at 2 with
        // length 16 ends at 20, where the next marker is expected.
        if (length < 2 || at + 2 + static_cast<std::size_t>(length) > bytes.size()) return std::nullopt;
        // SOF0 to SOF15, but DHT (C4), JPG (C8) and DAC (CC).
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
            // Length, precision, height and width take 2 + 1 + 2 + 2 = 7 bytes, so this check
            // covers the reads up to at + 8. Height is stored before width.
            if (length < 7) return std::nullopt;
            const int height = BigEndian16(&bytes[at + 5]), width = BigEndian16(&bytes[at + 7]);
            if (width == 0 || height == 0) return std::nullopt;
            return glm::ivec2(width, height);
        }
        at += 2 + static_cast<std::size_t>(length);
    }
    return std::nullopt;
}

}  // namespace

std::optional<glm::ivec2> EncodedPictureSize(std::span<const std::uint8_t> bytes) {
    if (bytes.size() > kPngSignature.size() && std::equal(kPngSignature.begin(), kPngSignature.end(), bytes.begin()))
        return PngSize(bytes);
    if (bytes.size() > 2 && bytes[0] == 0xFF && bytes[1] == 0xD8) return JpegSize(bytes);
    return std::nullopt;
}

}  // namespace Engine

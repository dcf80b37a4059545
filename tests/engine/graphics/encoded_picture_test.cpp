#include "engine/graphics/encoded_picture.h"
#include "engine/graphics/texture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
namespace {

// A 3x2 picture written as PNG by the engine itself.
std::vector<std::uint8_t> SamplePng() {
    const std::vector<std::uint8_t> pixels(std::size_t{3} * 2 * 4, 200);
    const std::string path = ::testing::TempDir() + "encoded-size.png";
    std::string error;
    if (!SavePng(path, 3, 2, pixels, error)) ADD_FAILURE() << error;
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The segments a JPEG reader walks to its frame header: start, an APP0 segment, a baseline frame of 640x480
// (height first), the end marker after a stand-in for the scan.
std::vector<std::uint8_t> SampleJpeg() {
    return {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x04, 0x4A, 0x46, 0xFF, 0xC0, 0x00, 0x0B, 0x08, 0x01,
            0xE0, 0x02, 0x80, 0x01, 0x01, 0x11, 0x00, 0xFF, 0xDA, 0x12, 0x34, 0xFF, 0xD9};
}

TEST(EncodedPictureSize, ReadsWholePicturesAndRefusesCutOrDamagedOnes) {
    const auto png = SamplePng();
    ASSERT_GT(png.size(), 40u);
    auto halfPng = png;
    halfPng.resize(png.size() / 2);
    auto damagedPng = png;
    damagedPng[png.size() - 20] ^= 0x40;  // inside the picture's data: its chunk's CRC no longer matches
    auto noEndPng = png;
    noEndPng.resize(png.size() - 12);  // the end chunk is gone
    const auto jpeg = SampleJpeg();
    auto cutJpeg = jpeg;
    cutJpeg.pop_back();
    auto shortFrameJpeg = jpeg;
    shortFrameJpeg[11] = 0x40;  // the frame header claims to run past the end

    const struct {
        const char* what;
        std::vector<std::uint8_t> bytes;
        std::optional<glm::ivec2> size;
    } cases[] = {
        {"png", png, glm::ivec2(3, 2)},
        {"half a png", halfPng, std::nullopt},
        {"a damaged png", damagedPng, std::nullopt},
        {"a png without its end", noEndPng, std::nullopt},
        {"jpeg", jpeg, glm::ivec2(640, 480)},
        {"a jpeg without its end marker", cutJpeg, std::nullopt},
        {"a jpeg whose frame header runs past the end", shortFrameJpeg, std::nullopt},
        {"other bytes", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, std::nullopt},
        {"nothing", {}, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(EncodedPictureSize(c.bytes), c.size) << c.what;
}

}  // namespace
}  // namespace Engine

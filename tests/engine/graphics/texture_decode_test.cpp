#include "engine/core/log.h"
#include "engine/graphics/texture.h"
#include "gl_fixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace Engine {
namespace {

// A 2x1 picture (red, then half-clear blue), written as PNG by the engine itself.
const std::uint8_t kSample[] = {255, 0, 0, 255, 0, 0, 255, 128};

// Writes the sample under `name` in the test folder; its path, or empty with `error` set.
std::string WriteSample(const std::string& name, std::string& error) {
    const std::string path = ::testing::TempDir() + name;
    return SavePng(path, 2, 1, kSample, error) ? path : std::string();
}

std::vector<std::uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(TextureDecode, DecodesAPictureFromMemoryAndRefusesOtherBytes) {
    std::string error;
    ASSERT_NE(Testing::GlScene::SharedWindow(error), nullptr) << error;
    // The sample read back from memory.
    const std::string path = WriteSample("decode.png", error);
    ASSERT_FALSE(path.empty()) << error;
    auto texture = Texture::Decode(ReadBytes(path), error);
    ASSERT_NE(texture, nullptr) << error;
    EXPECT_EQ(texture->Width(), 2);
    EXPECT_EQ(texture->Height(), 1);
    const std::uint8_t garbage[] = {1, 2, 3, 4, 5};
    EXPECT_EQ(Texture::Decode(garbage, error), nullptr);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(Texture::Decode({}, error), nullptr);
}

TEST(TextureLoad, APictureFromAFileComesBackAfterItsUploadLetItsPixelsGo) {
    std::string error;
    ASSERT_NE(Testing::GlScene::SharedWindow(error), nullptr) << error;
    const std::string path = WriteSample("released.png", error);
    ASSERT_FALSE(path.empty()) << error;
    auto texture = Texture::Load(path, error);
    ASSERT_NE(texture, nullptr) << error;
    EXPECT_NE(texture->Bind(), 0u);
    const auto back = texture->Pixels();
    EXPECT_EQ(std::vector<std::uint8_t>(back.begin(), back.end()),
              std::vector<std::uint8_t>(std::begin(kSample), std::end(kSample)));
    // A change after the upload starts from the pixels read back.
    const std::uint8_t green[] = {0, 255, 0, 255};
    texture->SetPixels(1, 0, 1, 1, green);
    EXPECT_EQ(texture->Pixels()[0], 255);
    EXPECT_EQ(texture->Pixels()[5], 255);
}

TEST(TextureDecode, APictureFromMemoryLetsItsPixelsGoOnceUploadedAndKeepsLaterChanges) {
    std::string error;
    ASSERT_NE(Testing::GlScene::SharedWindow(error), nullptr) << error;
    const std::string path = WriteSample("decode-release.png", error);
    ASSERT_FALSE(path.empty()) << error;
    auto texture = Texture::Decode(ReadBytes(path), error);
    ASSERT_NE(texture, nullptr) << error;
    EXPECT_EQ(texture->CpuBytes(), 8u);
    EXPECT_NE(texture->Bind(), 0u);
    EXPECT_EQ(texture->CpuBytes(), 0u);
    const auto back = texture->Pixels();
    EXPECT_EQ(std::vector<std::uint8_t>(back.begin(), back.end()),
              std::vector<std::uint8_t>(std::begin(kSample), std::end(kSample)));
    // Changed pixels cannot be decoded again, so they stay on the CPU through the next upload.
    const std::uint8_t green[] = {0, 255, 0, 255};
    texture->SetPixels(1, 0, 1, 1, green);
    EXPECT_NE(texture->Bind(), 0u);
    EXPECT_EQ(texture->CpuBytes(), 8u);
    EXPECT_EQ(texture->Pixels()[5], 255);
}

TEST(TextureMaker, MadePixelsGoOnceUploadedAndTheMakerBringsThemBack) {
    std::string error;
    ASSERT_NE(Testing::GlScene::SharedWindow(error), nullptr) << error;
    const std::vector<std::uint8_t> pixels(std::begin(kSample), std::end(kSample));
    int made = 0;
    auto texture = Texture::FromMaker(2, 1, pixels, [&] {
        ++made;
        return std::vector<std::uint8_t>(pixels);  // a copy each time: the test compares against the original
    });
    EXPECT_EQ(texture->CpuBytes(), 8u);
    EXPECT_NE(texture->Bind(), 0u);
    EXPECT_EQ(texture->CpuBytes(), 0u);
    EXPECT_EQ(made, 0) << "the first pixels came with the texture";
    const auto back = texture->Pixels();
    EXPECT_EQ(std::vector<std::uint8_t>(back.begin(), back.end()), pixels);
    EXPECT_EQ(made, 1);

    // A maker that cannot give the pixels again leaves a clear picture of the right size, and says so.
    std::vector<std::string> logged;
    auto previous = Log::SetSink([&](LogLevel, std::string_view line) { logged.emplace_back(line); });
    auto broken = Texture::FromMaker(2, 1, pixels, [] { return std::vector<std::uint8_t>{}; });
    EXPECT_NE(broken->Bind(), 0u);
    EXPECT_EQ(broken->Pixels().size(), 8u);
    EXPECT_EQ(broken->Pixels()[3], 0);
    Log::SetSink(std::move(previous));
    EXPECT_EQ(logged.size(), 1u);
}

}  // namespace
}  // namespace Engine

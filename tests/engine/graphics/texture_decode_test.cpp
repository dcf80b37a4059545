#include "engine/graphics/texture.h"
#include "gl_fixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace Engine {
namespace {

TEST(TextureDecode, DecodesAPictureFromMemoryAndRefusesOtherBytes) {
    std::string error;
    ASSERT_NE(Testing::GlScene::SharedWindow(error), nullptr) << error;
    // A 2x1 picture written by the engine itself, read back from memory.
    const std::uint8_t pixels[] = {255, 0, 0, 255, 0, 0, 255, 128};
    const std::string path = ::testing::TempDir() + "decode.png";
    ASSERT_TRUE(SavePng(path, 2, 1, pixels, error)) << error;
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    auto texture = Texture::Decode(bytes, error);
    ASSERT_NE(texture, nullptr) << error;
    EXPECT_EQ(texture->Width(), 2);
    EXPECT_EQ(texture->Height(), 1);
    const std::uint8_t garbage[] = {1, 2, 3, 4, 5};
    EXPECT_EQ(Texture::Decode(garbage, error), nullptr);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(Texture::Decode({}, error), nullptr);
}

}  // namespace
}  // namespace Engine

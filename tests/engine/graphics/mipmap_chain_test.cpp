#include "engine/graphics/mipmap_chain.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/texture.h"
#include "engine/scene/game_object.h"
#include "gl_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Engine {
namespace {

/// A grey picture of one channel value per pixel, copied to all four channels.
std::vector<std::uint8_t> Grey(const std::vector<int>& values) {
    std::vector<std::uint8_t> pixels;
    for (int v : values) pixels.insert(pixels.end(), 4, static_cast<std::uint8_t>(v));
    return pixels;
}

/// Black and white opaque pixels in turn.
std::vector<std::uint8_t> Checks(glm::ivec2 size) {
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x) {
            const std::uint8_t v = (x + y) % 2 ? 255 : 0;
            pixels.insert(pixels.end(), {v, v, v, 255});
        }
    return pixels;
}

TEST(MipmapChain, EachLevelHalvesTheSidesAndAveragesItsBlocks) {
    struct Case {
        const char* what;
        glm::ivec2 size, next;
        std::vector<int> pixels, expected;
    };
    const Case cases[] = {
        {"2 x 2, the mean rounded", {2, 2}, {1, 1}, {0, 1, 1, 1}, {1}},
        {"4 x 2", {4, 2}, {2, 1}, {0, 0, 200, 100, 0, 4, 100, 100}, {1, 125}},
        {"odd sides leave the last row and column out", {3, 3}, {1, 1}, {8, 8, 255, 8, 8, 255, 255, 255, 255}, {8}},
        {"a column halves along its length only", {1, 4}, {1, 2}, {0, 10, 20, 40}, {5, 30}},
        {"a row halves along its length only", {5, 1}, {2, 1}, {10, 20, 30, 50, 99}, {15, 40}},
        {"a single pixel stays", {1, 1}, {1, 1}, {77}, {77}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(NextMipmapSize(c.size), c.next);
        EXPECT_EQ(NextMipmapLevel(Grey(c.pixels), c.size), Grey(c.expected));
    }
    // The channels stay apart.
    const std::vector<std::uint8_t> colours{255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 0, 0, 0, 0, 0};
    EXPECT_EQ(NextMipmapLevel(colours, {2, 2}), (std::vector<std::uint8_t>{64, 64, 64, 128}));
}

TEST(MipmapChain, APictureDrawnAtHalfItsSizeShowsTheMeanOfItsPixels) {
    Testing::GlScene gl({100, 100});
    if (!gl.window) GTEST_SKIP() << gl.error;
    Scene& scene = gl.MainScene();
    auto& camera = scene.CreateObject("camera").AddComponent<Camera>();
    camera.SetOrthographicSize(0.5f);  // 1 unit = 100 pixels
    // Black and white pixels in turn; the odd sizes need a chain down to 1 x 1 as well, or the picture draws black.
    for (const glm::ivec2 size : {glm::ivec2(64, 64), glm::ivec2(63, 37)}) {
        SCOPED_TRACE(size.x);
        const std::vector<std::uint8_t> pixels = Checks(size);
        auto& object = scene.CreateObject("checks");
        object.GetTransform().SetLocalScale({0.5f, 0.5f, 1});
        auto texture = Texture::FromPixels(size.x, size.y, pixels);
        // The odd one has its levels made ahead, as a picture composed off the main thread does.
        if (size.x % 2) texture->PrepareUpload();
        object.AddComponent<SpriteRenderer>().SetSprite(Sprite::Whole(texture));
        gl.runtime->RunFrame(1.0 / 60);
        const auto shown = gl.renderer->ReadPixels();
        const glm::u8vec4 middle = Testing::GlScene::Pixel(shown, 100, 50, 50);
        EXPECT_NEAR(middle.x, 128, 6);
        EXPECT_NEAR(middle.z, 128, 6);
        // A change is written into the storage the first upload laid out, every level with it.
        texture->SetPixels(0, 0, size.x, size.y, std::vector<std::uint8_t>(pixels.size(), 255));
        gl.runtime->RunFrame(1.0 / 60);
        EXPECT_EQ(Testing::GlScene::Pixel(gl.renderer->ReadPixels(), 100, 50, 50), glm::u8vec4(255));
        Destroy(&object);
        gl.runtime->RunFrame(1.0 / 60);
    }
}

TEST(MipmapChain, AMadePictureChangedAfterItsUploadShowsTheChangeAtEveryLevel) {
    Testing::GlScene gl({100, 100});
    if (!gl.window) GTEST_SKIP() << gl.error;
    Scene& scene = gl.MainScene();
    auto& camera = scene.CreateObject("camera").AddComponent<Camera>();
    camera.SetOrthographicSize(0.5f);
    std::vector<std::uint8_t> held = Checks({64, 64});
    auto texture = Texture::FromMaker(64, 64, held, [&] { return held; });
    auto& object = scene.CreateObject("checks");
    object.GetTransform().SetLocalScale({0.5f, 0.5f, 1});  // drawn at half its size, from its second level
    object.AddComponent<SpriteRenderer>().SetSprite(Sprite::Whole(texture));
    gl.runtime->RunFrame(1.0 / 60);
    EXPECT_NEAR(Testing::GlScene::Pixel(gl.renderer->ReadPixels(), 100, 50, 50).x, 128, 6);
    ASSERT_EQ(texture->CpuBytes(), 0u);

    std::fill(held.begin(), held.end(), std::uint8_t(255));
    texture->UpdateMade(0, 0, 64, 64, held);
    gl.runtime->RunFrame(1.0 / 60);
    EXPECT_EQ(Testing::GlScene::Pixel(gl.renderer->ReadPixels(), 100, 50, 50), glm::u8vec4(255));
    EXPECT_EQ(texture->CpuBytes(), 0u) << "the pixels are let go again once uploaded";
}

}  // namespace
}  // namespace Engine

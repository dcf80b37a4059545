#include "engine/graphics/batch.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/material.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "gl_fixture.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace Engine {
namespace {

void Quad(DrawList& list, SortKey key, const Material* m, const Texture* t) {
    const Vertex v[4] = {};
    list.AddQuad(v, key, m, t);
}

TEST(Batching, SortsStablyAndMergesEqualNeighbours) {
    Material other(Shader::Sprite());
    const auto texture = Texture::FromPixels(1, 1, {}, false);
    DrawList list;
    Quad(list, {1, 0}, nullptr, nullptr);        // 0
    Quad(list, {0, 5}, nullptr, nullptr);        // 1
    Quad(list, {0, 5}, nullptr, nullptr);        // 2 merges with 1
    Quad(list, {0, -3}, &other, nullptr);        // 3 first
    Quad(list, {1, 0}, nullptr, texture.get());  // 4 texture differs from 0
    Quad(list, {1, 0}, nullptr, texture.get());  // 5 merges with 4
    list.PushScissor({0, 0, 10, 10});
    list.PushScissor({5, 5, 10, 10});
    Quad(list, {1, 0}, nullptr, texture.get());  // 6 scissor differs
    list.PopScissor();
    list.PopScissor();

    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
    BuildBatches(list, glm::mat4(1), indices, batches);
    std::vector<std::uint32_t> order;
    for (const auto& c : list.Commands()) order.push_back(c.sequence);
    EXPECT_EQ(order, (std::vector<std::uint32_t>{3, 1, 2, 0, 4, 5, 6}));
    // Merging goes across sort keys: 1, 2 and 0 share everything but the key.
    ASSERT_EQ(batches.size(), 4u);
    EXPECT_EQ(batches[0].material, &other);
    EXPECT_EQ(batches[1].indexCount, 18u);
    EXPECT_EQ(batches[2].texture, texture.get());
    EXPECT_EQ(batches[2].indexCount, 12u);
    EXPECT_TRUE(batches[3].hasScissor);
    EXPECT_EQ(batches[3].scissor, glm::ivec4(5, 5, 5, 5));  // nested scissors intersect
    // The reordered index buffer holds each command's own indices, contiguous per batch.
    EXPECT_EQ(indices.size(), 42u);
    EXPECT_EQ(indices[batches[1].firstIndex], 4u);   // command 1 starts at its vertex 4
    EXPECT_EQ(indices[batches[2].firstIndex], 16u);  // command 4 starts at its vertex 16
}

/// A quad of the given corners (x0, y0, x1, y1).
// A rectangle, copied into the list or written where the list keeps it.
void Rect(DrawList& list, glm::vec4 r, const Texture* t, bool inPlace) {
    const Vertex v[4] = {
        {{r.x, r.y, 0}, {}, {}}, {{r.z, r.y, 0}, {}, {}}, {{r.z, r.w, 0}, {}, {}}, {{r.x, r.w, 0}, {}, {}}};
    if (!inPlace) {
        list.AddQuad(v, {}, nullptr, t);
        return;
    }
    static constexpr std::uint32_t kQuad[6] = {0, 1, 2, 0, 2, 3};
    std::ranges::copy(v, list.AddTrianglesInPlace(4, kQuad, {}, nullptr, t).begin());
}

TEST(Batching, ACommandJoinsAnEarlierBatchOnlyPastWhatItDoesNotOverlap) {
    const auto back = Texture::FromPixels(1, 1, {}, false), cover = Texture::FromPixels(1, 1, {}, false);
    for (const bool inPlace : {false, true}) {
        SCOPED_TRACE(inPlace);
        // Two cells side by side, each a background with a cover on it, then a band across the first cover.
        DrawList list;
        Rect(list, {0, 0, 0.4f, 0.4f}, back.get(), inPlace);             // 0
        Rect(list, {0.1f, 0.1f, 0.3f, 0.3f}, cover.get(), inPlace);      // 1 on 0
        Rect(list, {0.4f, 0, 0.8f, 0.4f}, back.get(), inPlace);          // 2 shares an edge with 0 only: joins it
        Rect(list, {0.5f, 0.1f, 0.7f, 0.3f}, cover.get(), inPlace);      // 3 joins 1
        Rect(list, {0.2f, 0.2f, 0.6f, 0.25f}, back.get(), inPlace);      // 4 lies on the covers: drawn after them
        Rect(list, {-0.5f, -0.5f, -0.4f, -0.4f}, cover.get(), inPlace);  // 5 clear of all: joins the latest cover batch
        std::vector<std::uint32_t> indices;
        std::vector<Batch> batches;
        BuildBatches(list, glm::mat4(1), indices, batches);
        ASSERT_EQ(batches.size(), 3u);
        EXPECT_EQ(batches[0].texture, back.get());
        EXPECT_EQ(batches[0].indexCount, 12u);
        EXPECT_EQ(batches[1].texture, cover.get());
        EXPECT_EQ(batches[1].indexCount, 18u);
        EXPECT_EQ(batches[2].texture, back.get());
        EXPECT_EQ(batches[2].indexCount, 6u);
        // Within a batch the commands keep their order: 0 then 2, and 1, 3, 5.
        EXPECT_EQ(indices[batches[0].firstIndex], 0u);
        EXPECT_EQ(indices[batches[0].firstIndex + 6], 8u);
        EXPECT_EQ(indices[batches[1].firstIndex + 12], 20u);
        EXPECT_EQ(indices[batches[2].firstIndex], 16u);

        // Behind the eye nothing is known of where a command lands, so none moves.
        glm::mat4 behind(1);
        behind[3][3] = -1;
        BuildBatches(list, behind, indices, batches);
        EXPECT_EQ(batches.size(), 6u);
    }
}

TEST(NineSlice, BordersKeepTheirSizeAndShrinkTogether) {
    Sprite s = Sprite::Whole(Texture::FromPixels(64, 32, {}, false), 100);
    s.border = {10, 6, 20, 10};
    s.pivot = {0, 0};
    std::vector<Vertex> v;
    std::vector<std::uint32_t> idx;
    BuildSpriteGeometry(s, SpriteDrawMode::Sliced, {3, 2}, false, false, {255, 255, 255, 255}, v, idx);
    ASSERT_EQ(v.size(), 16u);
    EXPECT_EQ(idx.size(), 54u);
    EXPECT_FLOAT_EQ(v[1].position.x, 0.1f);
    EXPECT_FLOAT_EQ(v[2].position.x, 2.8f);
    EXPECT_FLOAT_EQ(v[4].position.y, 0.06f);
    EXPECT_FLOAT_EQ(v[8].position.y, 1.9f);
    EXPECT_FLOAT_EQ(v[1].uv.x, 10.0f / 64);
    EXPECT_FLOAT_EQ(v[2].uv.x, 44.0f / 64);
    EXPECT_FLOAT_EQ(v[0].uv.y, 1.0f);        // bottom row of the image
    EXPECT_FLOAT_EQ(v[4].uv.y, 26.0f / 32);  // 6 pixels above the bottom
    // Narrower than both borders: they scale down in proportion and meet.
    BuildSpriteGeometry(s, SpriteDrawMode::Sliced, {0.15f, 2}, false, false, {255, 255, 255, 255}, v, idx);
    EXPECT_FLOAT_EQ(v[1].position.x, 0.05f);
    EXPECT_FLOAT_EQ(v[2].position.x, 0.05f);
    // Simple mode ignores the size and centres on the pivot.
    s.pivot = {0.5f, 0.5f};
    BuildSpriteGeometry(s, SpriteDrawMode::Simple, {9, 9}, true, false, {255, 255, 255, 255}, v, idx);
    ASSERT_EQ(v.size(), 4u);
    EXPECT_FLOAT_EQ(v[0].position.x, 0.32f);  // flipped about the pivot
    EXPECT_FLOAT_EQ(v[3].position.y, 0.16f);
}

TEST(Renderer, DrawsSortedSpritesInOneCallPerRunAndMapsTheWindow) {
    Testing::GlScene gl({100, 200});
    if (!gl.window) GTEST_SKIP() << gl.error;
    Scene& scene = gl.MainScene();
    auto& camObject = scene.CreateObject("camera");
    auto& camera = camObject.AddComponent<Camera>();
    camera.SetOrthographicSize(1);  // 1 unit = 100 pixels
    camera.SetBackground(Color::Hex("#203040"));
    auto addSprite = [&](const char* name, glm::vec3 at, Color c, int order) -> SpriteRenderer& {
        auto& o = scene.CreateObject(name);
        o.GetTransform().SetLocalPosition(at);
        auto& r = o.AddComponent<SpriteRenderer>();
        r.SetSprite(
            Sprite::Whole(Texture::FromPixels(50, 50, std::vector<std::uint8_t>(std::size_t{50} * 50 * 4, 255))));
        r.SetColor(c);
        r.SetSortingOrder(order);
        return r;
    };
    addSprite("red", {0, 0, 0}, Color(1, 0, 0), 2);
    auto& green = addSprite("green", {0, 0, 0}, Color(0, 1, 0), 1);  // under red despite coming later
    addSprite("blue", {0, 0.6f, 0}, Color(0, 0, 1), 1).SetSprite(green.GetSprite());
    auto& hidden = addSprite("hidden", {0, -0.6f, 0}, Color(1, 1, 0), 0);
    hidden.GetGameObject().SetLayer(3);
    camera.SetCullingMask(~(1u << 3));

    gl.runtime->RunFrame(1.0 / 60);
    EXPECT_EQ(gl.renderer->DrawCalls(), 2);  // green and blue share a texture and merge; red has its own
    const auto pixels = gl.renderer->ReadPixels();
    auto at = [&](int x, int y) { return Testing::GlScene::Pixel(pixels, 100, x, y); };
    EXPECT_EQ(at(2, 2), glm::u8vec4(0x20, 0x30, 0x40, 255));
    EXPECT_EQ(at(50, 100), glm::u8vec4(255, 0, 0, 255));
    EXPECT_EQ(at(50, 40), glm::u8vec4(0, 0, 255, 255));
    EXPECT_EQ(at(50, 160), glm::u8vec4(0x20, 0x30, 0x40, 255));  // culled layer

    // An overlay camera in the stack draws its layer on top, with its own zoom, after the base.
    auto& overlayObject = scene.CreateObject("overlay camera");
    auto& overlay = overlayObject.AddComponent<Camera>();
    overlay.SetRenderType(CameraRenderType::Overlay);
    overlay.SetOrthographicSize(0.5f);  // 1 unit = 200 pixels
    overlay.SetCullingMask(1u << 3);
    camera.Stack().push_back(&overlay);
    hidden.GetTransform().SetLocalPosition({0, 0, 0});
    gl.runtime->RunFrame(1.0 / 60);
    const auto stacked = gl.renderer->ReadPixels();
    EXPECT_EQ(Testing::GlScene::Pixel(stacked, 100, 50, 100), glm::u8vec4(255, 255, 0, 255));
    EXPECT_EQ(Testing::GlScene::Pixel(stacked, 100, 50, 55),
              glm::u8vec4(255, 255, 0, 255));  // over blue, twice the base zoom
    EXPECT_EQ(Testing::GlScene::Pixel(stacked, 100, 50, 5), glm::u8vec4(0x20, 0x30, 0x40, 255));

    EXPECT_NEAR(camera.WorldToScreen({0.5f, 0, 0}).x, 100.0f, 1e-3f);
    EXPECT_NEAR(camera.ScreenToWorld({0, 200}).y, 1.0f, 1e-4f);
    // The 100 x 200 target is shown in the middle of the 270 x 480 window at 2.4 times its size.
    const glm::vec2 r = gl.renderer->WindowToRender({15 + 60, 120});
    EXPECT_NEAR(r.x, 25, 1e-3);
    EXPECT_NEAR(r.y, 150, 1e-3);
}

// The target is cleared once a frame: by the first camera where it clears to its colour, else to black, so that
// nothing of the last frame shows through a first camera that keeps the colour.
TEST(Renderer, ClearsToTheFirstCameraColourOrElseToBlack) {
    Testing::GlScene gl({20, 20});
    if (!gl.window) GTEST_SKIP() << gl.error;
    auto& camera = gl.MainScene().CreateObject("camera").AddComponent<Camera>();
    camera.SetBackground(Color::Hex("#203040"));
    gl.runtime->RunFrame(1.0 / 60);
    EXPECT_EQ(Testing::GlScene::Pixel(gl.renderer->ReadPixels(), 20, 10, 10), glm::u8vec4(0x20, 0x30, 0x40, 255));
    for (CameraClear keeps : {CameraClear::DepthOnly, CameraClear::Nothing}) {
        camera.SetClearFlags(CameraClear::SolidColor);
        gl.runtime->RunFrame(1.0 / 60);
        camera.SetClearFlags(keeps);
        gl.runtime->RunFrame(1.0 / 60);
        EXPECT_EQ(Testing::GlScene::Pixel(gl.renderer->ReadPixels(), 20, 10, 10), glm::u8vec4(0, 0, 0, 255));
    }
}

// The window's present follows the engine's sync count from the next shown frame: 0 stops waiting for the display.
TEST(Renderer, TheWindowPresentsWithTheEnginesSyncCount) {
    Testing::GlScene gl({20, 20});
    if (!gl.window) GTEST_SKIP() << gl.error;
    gl.MainScene();
    for (int count : {0, 1, 0}) {
        Time::SetVSyncCount(count);
        gl.runtime->RunFrame(1.0 / 60);
        EXPECT_EQ(gl.window->SyncCount(), count);
        EXPECT_EQ(SDL_GL_GetSwapInterval(), count);
    }
    Time::SetVSyncCount(1);
    gl.runtime->RunFrame(1.0 / 60);
}

TEST(Renderer, AFrameWithDrawingOffSendsNothingButSizesItsCamerasAndRenderStillDraws) {
    Testing::GlScene gl({100, 200});
    if (!gl.window) GTEST_SKIP() << gl.error;
    Scene& scene = gl.MainScene();
    auto& camera = scene.CreateObject("camera").AddComponent<Camera>();
    camera.SetOrthographicSize(1);
    camera.SetBackground(Color::Hex("#203040"));
    auto& o = scene.CreateObject("red");
    auto& sprite = o.AddComponent<SpriteRenderer>();
    sprite.SetSprite(
        Sprite::Whole(Texture::FromPixels(50, 50, std::vector<std::uint8_t>(std::size_t{50} * 50 * 4, 255))));
    sprite.SetColor(Color(1, 0, 0));
    gl.runtime->RunFrame(1.0 / 60);
    const glm::u8vec4 red(255, 0, 0, 255), background(0x20, 0x30, 0x40, 255);
    ASSERT_EQ(Testing::GlScene::Pixel(gl.renderer->ReadPixels(), 100, 50, 100), red);

    gl.renderer->SetDrawing(false);
    o.GetTransform().SetLocalPosition({0, 0.6f, 0});
    // A camera that has never been drawn takes the render size all the same: touches map through it.
    auto& late = scene.CreateObject("late camera").AddComponent<Camera>();
    late.SetOrthographicSize(1);
    late.SetDepth(-1);
    gl.runtime->RunFrame(1.0 / 60);
    EXPECT_EQ(late.PixelSize(), glm::ivec2(100, 200));
    EXPECT_NEAR(late.ScreenToWorld({0, 200}).y, 1.0f, 1e-4f);
    const auto kept = gl.renderer->ReadPixels();
    EXPECT_EQ(Testing::GlScene::Pixel(kept, 100, 50, 100), red) << "a frame without drawing changed the target";
    EXPECT_EQ(Testing::GlScene::Pixel(kept, 100, 50, 40), background);

    gl.renderer->Render();  // as a picture is taken
    const auto drawn = gl.renderer->ReadPixels();
    EXPECT_EQ(Testing::GlScene::Pixel(drawn, 100, 50, 40), red);
    EXPECT_EQ(Testing::GlScene::Pixel(drawn, 100, 50, 100), background);
}

}  // namespace
}  // namespace Engine

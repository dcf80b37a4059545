/*
 * Checks that the clear parts of a nine-sliced sprite can be left undrawn, and the finer levels of
 * its texture dropped, without changing the picture beyond rounding. The first tests work on
 * numbers alone: the texture's block-wise summary of visible alpha, then the part of each cell
 * that is kept because of it. The later ones need a GL window and are skipped without one. They
 * render the same scene in two ways, compare the pixels read back, and use triangle counts or a
 * read of the texture itself to show that the saving took place.
 */
#include "engine/graphics/camera.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mipmap_chain.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "gl_fixture.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

namespace Engine {
namespace {

/// A square outline: a rim of `rim` opaque pixels, clear inside; `extra` puts one more opaque pixel at (x, y).
std::vector<std::uint8_t> Outline(int size, int rim, glm::ivec2 extra = {-1, -1}) {
    // Zero bytes make every pixel transparent black, so only the pixels written below have alpha.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size) * size * 4, 0);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const bool onRim = x < rim || y < rim || x >= size - rim || y >= size - rim;
            // The default extra of (-1, -1) matches no pixel, since x and y start at 0.
            if (!onRim && glm::ivec2(x, y) != extra) continue;
            std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * size + x) * 4];
            p[0] = 255, p[1] = 255, p[2] = 255, p[3] = 255;
        }
    return pixels;
}

Sprite OutlineSprite(std::shared_ptr<Texture> texture) {
    Sprite s = Sprite::Whole(std::move(texture), 100);
    // At 100 texels a unit, a border of 16 texels is 0.16 units wide, whatever size the sprite is
    // drawn at.
    s.border = {16, 16, 16, 16};
    return s;
}

TEST(TextureAlpha, VisibleBoundsCoverTheTouchedBlocksAndFollowChanges) {
    std::vector<std::uint8_t> pixels(std::size_t{16} * 16 * 4, 0);
    // Sets only the alpha of pixel (9, 2), which lies in the 4 x 4 block starting at (8, 0).
    pixels[(2 * 16 + 9) * 4 + 3] = 200;
    const auto t = Texture::FromPixels(16, 16, pixels, false);
    EXPECT_EQ(t->VisibleBounds({0, 0, 16, 16}), glm::ivec4(8, 0, 4, 4));   // the pixel's block, not the pixel
    EXPECT_EQ(t->VisibleBounds({10, 1, 6, 15}), glm::ivec4(10, 1, 2, 3));  // cut to the rectangle asked about
    EXPECT_EQ(t->VisibleBounds({0, 0, 8, 16}).z, 0);
    EXPECT_EQ(t->VisibleBounds({20, 20, 4, 4}).z, 0);  // outside
    const std::uint8_t faint[4] = {0, 0, 0, 1};
    // An alpha of 1 already counts as visible. Pixel (1, 13) adds the block at (0, 12), and the
    // box around both blocks spans x 0 to 12 and y 0 to 16.
    t->SetPixels(1, 13, 1, 1, faint);
    EXPECT_EQ(t->VisibleBounds({0, 0, 16, 16}), glm::ivec4(0, 0, 12, 16));
}

TEST(SlicedCells, KeepOnlyWhatCanShadeAPixel) {
    // 48 x 48 with borders of 16: the rim is 2 texels, so a side cell keeps its outer 2 + 2 (block) + 4 (filter).
    const auto outline = Texture::FromPixels(48, 48, Outline(48, 2), false);
    const auto filled = Texture::FromPixels(48, 48, std::vector<std::uint8_t>(std::size_t{48} * 48 * 4, 255), false);
    // A stray pixel three texels inside the middle, which linear filtering reads.
    const auto nearRim = Texture::FromPixels(48, 48, Outline(48, 2, {19, 24}), false);
    // Both of these blend modes can change the target where alpha is 0: opaque drawing writes the
    // clear texels too, and premultiplied colour is added without being scaled by alpha. Clear
    // parts may therefore not be cut for them.
    const Material opaque(Shader::Sprite(), BlendMode::Opaque);
    const Material premultiplied(Shader::Sprite(), BlendMode::Premultiplied);
    Sprite noBorder = OutlineSprite(outline);
    noBorder.border = glm::vec4(0);
    const glm::vec4 whole{0, 0, 1, 1}, none{0, 0, 0, 0};
    // Each rectangle is a fraction of its cell, as x0, y0, x1, y1 with y upwards. The kept 2 + 2 +
    // 4 = 8 texels of a 16-texel cell give the 0.5.
    const glm::vec4 left{0, 0, 0.5f, 1}, right{0.5f, 0, 1, 1}, bottom{0, 0, 1, 0.5f}, top{0, 0.5f, 1, 1};
    // Cells run from the bottom left, row by row, so index 4 is the middle. Corners stay whole
    // because the rim follows two of their sides; the middle's zero area means that it is not
    // drawn.
    const SliceCells cut = {whole, bottom, whole, left, none, right, whole, top, whole};
    const SliceCells all = {whole, whole, whole, whole, whole, whole, whole, whole, whole};
    struct Case {
        const char* what;
        Sprite sprite;
        glm::vec2 size;
        float screenPixelsPerUnit;
        const Material* material;
        // No value means that cutting does not apply to the sprite at all, which differs from nine
        // whole cells, where it was considered and nothing could go.
        std::optional<SliceCells> cells;
    } cases[] = {
        {"an outline drawn larger than its picture", OutlineSprite(outline), {3, 2}, 100, nullptr, cut},
        {"the same, glowing", OutlineSprite(outline), {3, 2}, 100, &Material::Additive(), cut},
        {"the same, drawn opaque", OutlineSprite(outline), {3, 2}, 100, &opaque, std::nullopt},
        {"the same, premultiplied", OutlineSprite(outline), {3, 2}, 100, &premultiplied, std::nullopt},
        {"the same at nine texels a pixel", OutlineSprite(outline), {0.5f, 0.5f}, 10, nullptr, all},
        {"a filled panel", OutlineSprite(filled), {3, 2}, 100, nullptr, all},
        {"no border", noBorder, {3, 2}, 100, nullptr, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto cells = VisibleSliceCells(c.sprite, c.size, glm::vec2(c.screenPixelsPerUnit), c.material);
        // Has to be fatal: the loop below reads both optionals once the first is known to hold a
        // value.
        ASSERT_EQ(cells.has_value(), c.cells.has_value()) << c.what;
        if (cells)
            for (std::size_t i = 0; i < 9; ++i) EXPECT_EQ((*cells)[i], (*c.cells)[i]) << c.what << ", cell " << i;
    }
    const auto stray = VisibleSliceCells(OutlineSprite(nearRim), {3, 2}, glm::vec2(100), nullptr);
    ASSERT_TRUE(stray);
    EXPECT_GT((*stray)[4].z, (*stray)[4].x) << "a pixel within reach of the filter keeps part of the middle";
}

/// Draws a sliced sprite with all nine quads whole.
class WholeSlices final : public Renderable {
public:
    Sprite sprite;
    glm::vec2 size{1, 1};
    void Collect(DrawList& list, const Camera&) override {
        // The call replaces what the vectors held, so they can be kept from frame to frame. The
        // colour has to equal the one set on the SpriteRenderer in the test below, or the two
        // pictures differ for a reason other than the cutting.
        BuildSpriteGeometry(sprite, SpriteDrawMode::Sliced, size, false, false, {255, 200, 120, 230}, _vertices,
                            _indices);
        const glm::mat4& m = GetTransform().LocalToWorld();
        // The geometry is built in the object's own space; the list is given world positions.
        for (Vertex& v : _vertices) v.position = glm::vec3(m * glm::vec4(v.position, 1));
        list.AddTriangles(_vertices, _indices, Key(), nullptr, sprite.texture.get());
    }

private:
    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
};

TEST(SlicedCells, CuttingThemDrawsTheSamePicture) {
    Testing::GlScene gl({120, 100});
    if (!gl.window) GTEST_SKIP() << gl.error;
    // The outline comes from a PNG, as the board's pictures do: its pixels go once it is uploaded, its alpha
    // summary stays.
    const auto dir = std::filesystem::temp_directory_path() / ("cadenzo_sliced_middle_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::string error;
    ASSERT_TRUE(SavePng((dir / "outline.png").string(), 48, 48, Outline(48, 3), error)) << error;
    std::ifstream file(dir / "outline.png", std::ios::binary);
    // The empty braces stand for the end-of-stream iterator, so the whole file is read.
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), {});
    const auto texture = Texture::Decode(bytes, error);
    ASSERT_TRUE(texture) << error;
    // Binding uploads the picture and releases its pixels, so the two bounds below can only come
    // from the alpha summary. The rim of 3 is rounded up to a block of 4, which leaves everything
    // from 4 to 44 clear.
    texture->Bind();
    EXPECT_EQ(texture->CpuBytes(), 0u);
    EXPECT_EQ(texture->VisibleBounds({4, 4, 40, 40}).z, 0);
    EXPECT_EQ(texture->VisibleBounds({0, 16, 8, 16}), glm::ivec4(0, 16, 4, 16));

    Scene& scene = gl.MainScene();
    auto& camera = scene.CreateObject("camera").AddComponent<Camera>();
    camera.SetOrthographicSize(0.5f);  // 1 unit = 100 pixels
    camera.SetBackground(Color::Hex("#203040"));
    // Something with varied colour and alpha under the outline.
    std::vector<std::uint8_t> stripes(std::size_t{8} * 8 * 4);
    // Since 37 is odd, the 256 bytes take each value from 0 to 255 exactly once, in colour and
    // alpha alike.
    for (std::size_t i = 0; i < stripes.size(); ++i) stripes[i] = static_cast<std::uint8_t>(i * 37 % 256);
    auto& under = scene.CreateObject("under").AddComponent<SpriteRenderer>();
    under.SetSprite(Sprite::Whole(Texture::FromPixels(8, 8, stripes, false), 8));
    auto& slicedObject = scene.CreateObject("outline");
    // The tilt makes the cells' edges cross pixels at a slant. The comparison object below needs
    // the same angle, size and sorting order.
    slicedObject.GetTransform().SetLocalEulerAngles({0, 0, 7});
    auto& sliced = slicedObject.AddComponent<SpriteRenderer>();
    sliced.SetSprite(OutlineSprite(texture));
    sliced.SetDrawMode(SpriteDrawMode::Sliced);
    sliced.SetSize({1.05f, 0.83f});
    sliced.SetColor(Color(1, 200.f / 255, 120.f / 255, 230.f / 255));
    sliced.SetSortingOrder(1);

    gl.runtime->RunFrame(1.0 / 60);
    // Two triangles for the striped sprite, and two for each of the eight outer cells.
    EXPECT_EQ(gl.renderer->Triangles(), 2 + 16);  // the middle's two are left out, the sides cut to the rim
    const auto hollow = gl.renderer->ReadPixels();

    // Only one of the two outlines may be active in a frame, or they would blend over each other
    // and the count would cover both.
    slicedObject.SetActive(false);
    auto& whole = scene.CreateObject("whole").AddComponent<WholeSlices>();
    whole.GetTransform().SetLocalEulerAngles({0, 0, 7});
    whole.sprite = OutlineSprite(texture);
    whole.size = {1.05f, 0.83f};
    whole.SetSortingOrder(1);
    gl.runtime->RunFrame(1.0 / 60);
    EXPECT_EQ(gl.renderer->Triangles(), 2 + 18);
    // The match is exact, byte for byte: cutting may not shift even the rounding of a pixel.
    EXPECT_TRUE(gl.renderer->ReadPixels() == hollow);

    // A change to the picture is seen: a dot in the middle brings the middle back.
    whole.GetGameObject().SetActive(false);
    slicedObject.SetActive(true);
    const std::uint8_t dot[4] = {255, 255, 255, 255};
    texture->SetPixels(24, 24, 1, 1, dot);
    gl.runtime->RunFrame(1.0 / 60);
    // The dot's block lies inside the middle cell, which spans texels 16 to 32, so that cell's two
    // triangles return. SetPixels thus updates the summary even after the pixels have been
    // released.
    EXPECT_EQ(gl.renderer->Triangles(), 2 + 18);
    std::filesystem::remove_all(dir);
}

TEST(SlicedCells, APictureDrawnSmallerThanItsPixelsLooksTheSameHeldFromTheLevelItIsSampledFrom) {
    Testing::GlScene gl({120, 100});
    if (!gl.window) GTEST_SKIP() << gl.error;
    // A 64 x 64 outline with a rim of varied colour and borders of 16 texels, drawn at 20 screen pixels a unit: the
    // rim's cells take in 5 texels a pixel, the clear middle is not drawn.
    std::vector<std::uint8_t> pixels = Outline(64, 6);
    // Only the rim gets new colour and alpha; the middle has to stay clear or it would be drawn.
    for (std::size_t i = 0; i < pixels.size(); i += 4)
        if (pixels[i + 3]) pixels[i] = static_cast<std::uint8_t>(i * 13 % 256), pixels[i + 3] = 180;
    auto sprite = [&](std::shared_ptr<Texture> texture) {
        Sprite s = Sprite::Whole(std::move(texture), 100);
        s.border = {16, 16, 16, 16};
        return s;
    };
    const glm::vec2 size{4.5f, 3.5f};
    // In the borders 100 texels a unit over 20 pixels a unit make 5. A side cell is stretched
    // along its length, to well under 1 texel a pixel, yet counts with the 5 across it.
    const float fewest =
        FewestTexelsPerPixel(sprite(Texture::FromPixels(64, 64, pixels)), size, glm::vec2(20), nullptr);
    EXPECT_NEAR(fewest, 5.f, 1e-4f);
    // A filled middle is drawn, stretched: fewer than one texel a pixel.
    const auto filled = Texture::FromPixels(64, 64, std::vector<std::uint8_t>(std::size_t{64} * 64 * 4, 255));
    // The middle's 32 texels cover (4.5 - 0.32) * 20 = 83.6 by (3.5 - 0.32) * 20 = 63.6 pixels,
    // about half a texel a pixel at most.
    EXPECT_LT(FewestTexelsPerPixel(sprite(filled), size, glm::vec2(20), nullptr), 1.f);

    Scene& scene = gl.MainScene();
    auto& camera = scene.CreateObject("camera").AddComponent<Camera>();
    camera.SetOrthographicSize(2.5f);  // 1 unit = 20 pixels
    camera.SetBackground(Color::Hex("#203040"));
    auto& object = scene.CreateObject("outline");
    object.GetTransform().SetLocalEulerAngles({0, 0, 5});
    auto& sliced = object.AddComponent<SpriteRenderer>();
    sliced.SetDrawMode(SpriteDrawMode::Sliced);
    sliced.SetSize(size);
    // Swaps the texture on one and the same object, so that two results can differ only through
    // the texture.
    auto drawn = [&](std::shared_ptr<Texture> texture) {
        sliced.SetSprite(sprite(std::move(texture)));
        gl.runtime->RunFrame(1.0 / 60);
        return gl.renderer->ReadPixels();
    };
    const auto whole = drawn(Texture::FromPixels(64, 64, pixels));
    EXPECT_NEAR(sliced.FewestTexelsPerPixel(camera.PixelsPerUnit()), 5.f, 1e-3f);
    const auto held = Texture::FromPixels(64, 64, pixels);
    // Five texels a pixel call for mipmap level log2(5), about 2.3, so sampling does not reach for
    // anything finer than level 2.
    held->HoldFromLevel(2);
    held->HoldFromLevel(3);  // the finest level asked for stands
    EXPECT_EQ(held->HeldLevel(), 2);
    const auto fromLevel = drawn(held);
    ASSERT_EQ(whole.size(), fromLevel.size());
    int most = 0;
    for (std::size_t i = 0; i < whole.size(); ++i) most = std::max(most, std::abs(whole[i] - fromLevel[i]));
    // A difference of one step in a channel is allowed for rounding.
    EXPECT_LE(most, 1);

    // What the GL holds is the smaller level alone: 16 x 16.
    GLint previous = 0;
    // The binding in use is saved and put back after the read, so that later drawing does not land
    // in the temporary framebuffer.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // Attaches level 0 as the GL numbers it, which for the held texture is the picture's level 2:
    // 64 / 4 = 16 pixels a side.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, held->Bind(), 0);
    std::vector<std::uint8_t> level(std::size_t{16} * 16 * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, 16, 16, GL_RGBA, GL_UNSIGNED_BYTE, level.data());
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    glDeleteFramebuffers(1, &framebuffer);
    // The chain starts at the first reduced level, so index 0 is 32 x 32 and index 1 is 16 x 16.
    EXPECT_EQ(level, MipmapChain(pixels, {64, 64})[1]);
}

}  // namespace
}  // namespace Engine

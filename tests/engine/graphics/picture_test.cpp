/*
 * Draws one scene with text, a sliced sprite, particles, a skeleton and a clipped list, saves it
 * as a PNG and checks chosen pixels. RenderPicture builds everything from code and from files it
 * writes first, runs a single frame and reads the result back. World objects are placed in units
 * around the main camera, while the list is drawn in render pixels by a second camera stacked on
 * it. The checks therefore use two mappings, one through the camera and one straight from pixel
 * corners.
 */
#include "engine/graphics/camera.h"
#include "engine/graphics/font.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/skeleton.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/text_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/font_glyph_source.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_rect.h"
#include "gl_fixture.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <cmath>
#include <filesystem>
#include <fstream>

namespace Engine {
namespace {

namespace fs = std::filesystem;

/// A rounded rectangle with a light rim, for slicing: corners of radius r, border r.
std::vector<std::uint8_t> RoundedRect(int size, int r, glm::u8vec4 fill, glm::u8vec4 rim) {
    // Each pixel centre is measured against the nearest point of an inner rectangle inset by r.
    // When size is twice r, that rectangle shrinks to a point and the shape is a disc, as for the
    // head and the sparks.
    std::vector<std::uint8_t> p(static_cast<std::size_t>(size) * size * 4);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float cx = std::clamp(x + 0.5f, float(r), float(size - r)),
                        cy = std::clamp(y + 0.5f, float(r), float(size - r));
            const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
            // Coverage falls from one to zero over the outermost pixel. With r = 16, the first
            // pixel of a straight edge has d = 15.5 and half alpha; the next two are opaque rim,
            // and from the fourth on the fill begins.
            const float a = std::clamp(r - d, 0.0f, 1.0f);
            const glm::u8vec4 c = d > r - 3 ? rim : fill;
            auto* px = &p[(static_cast<std::size_t>(y) * size + x) * 4];
            px[0] = c.x, px[1] = c.y, px[2] = c.z, px[3] = static_cast<std::uint8_t>(c.w * a);
        }
    return p;
}

// Returns void because the fatal assertions need it.
void WriteSkeleton(const fs::path& dir) {
    std::string error;
    ASSERT_TRUE(SavePng((dir / "body.png").string(), 64, 64,
                        RoundedRect(64, 20, {240, 120, 160, 255}, {255, 255, 255, 255}), error))
        << error;
    ASSERT_TRUE(SavePng((dir / "head.png").string(), 64, 64,
                        RoundedRect(64, 32, {255, 220, 120, 255}, {255, 255, 255, 255}), error))
        << error;
    // The stream is a temporary, so the file is flushed and closed when this statement ends,
    // before the caller loads it.
    std::ofstream(dir / "figure.json") << R"({ "size": [120, 220],
      "bones": [ {"name": "root", "parent": null}, {"name": "body", "parent": "root", "y": 70},
                 {"name": "head", "parent": "body", "y": 90} ],
      "slots": [ {"name": "body", "bone": "body", "attachment": "body"}, {"name": "head", "bone": "head", "attachment": "head"} ],
      "skins": { "default": { "body": { "body": {"image": "body.png", "width": 100, "height": 140} },
                              "head": { "head": {"image": "head.png", "width": 80, "height": 80} } } },
      "animations": { "lean": { "duration": 1, "bones": { "body": { "rotate": [{"t": 0, "v": 0}, {"t": 1, "v": -20, "curve": "smooth"}] } } } } })";
}

// A skip or a fatal failure in here ends only this call, not the test that made it.
void RenderPicture(glm::ivec2 size) {
    Testing::GlScene gl(size);
    if (!gl.window) GTEST_SKIP() << gl.error;
    const std::string quicksand = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
    const std::string inter = "/usr/share/fonts/opentype/inter/Inter-Regular.otf";
    if (!fs::exists(quicksand) || !fs::exists(inter)) GTEST_SKIP() << "the test fonts are not installed";
    std::vector<std::string> faces{quicksand, inter};
    const std::string cjk = "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf";
    // The Chinese line is drawn only where this face is present; the other two faces are required.
    const bool hasCjk = fs::exists(cjk);
    if (hasCjk) faces.push_back(cjk);
    std::string error;
    auto font = Font::Load(faces, error);
    ASSERT_TRUE(font) << error;

    // The height and the process id keep the two sizes, and test runs at the same time, out of
    // each other's files.
    const fs::path dir =
        fs::temp_directory_path() / ("cadenzo_picture_" + std::to_string(size.y) + "_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    WriteSkeleton(dir);
    auto figure = SkeletonData::Load((dir / "figure.json").string(), error);
    ASSERT_TRUE(figure) << error;

    Scene& scene = gl.MainScene();
    const Color background = Color::Hex("#1B1F3B");
    auto& camera = scene.CreateObject("camera").AddComponent<Camera>();
    camera.SetOrthographicSize(4.8f);
    camera.SetBackground(background);
    // The orthographic size is half the visible height, so 540x960 shows 2.7 units to each side
    // and 1080x2340 about 2.2. Objects near the sides are placed from this value.
    const float halfWidth = 4.8f * size.x / size.y;

    // The position is the lower left corner of a box 1.2 high, with 0.2 free at either side of the
    // picture. The title at 3.2 is thus centred on 3.8.
    auto text = [&](const char* content, float y, float fontSize, Color color) -> TextRenderer& {
        auto& o = scene.CreateObject(content);
        o.GetTransform().SetLocalPosition({-halfWidth + 0.2f, y, 0});
        auto& t = o.AddComponent<TextRenderer>();
        t.SetText(content);
        t.Settings() = {.font = font,
                        .size = fontSize,
                        .box = {halfWidth * 2 - 0.4f, 1.2f},
                        .alignH = TextAlignH::Center,
                        .alignV = TextAlignV::Middle};
        t.SetColor(color);
        t.SetSortingOrder(10);
        return t;
    };
    text("Cadenzo", 3.2f, 0.8f, Color::White());
    text("Café, déjà vu — Ärger über Öl", 2.3f, 0.32f, Color::Hex("#FFD6E8"));
    if (hasCjk) text("音乐 节奏", 1.6f, 0.4f, Color::White());

    auto& button = scene.CreateObject("button");
    button.GetTransform().SetLocalPosition({0, -3.3f, 0});
    auto& slice = button.AddComponent<SpriteRenderer>();
    Sprite sprite =
        Sprite::Whole(Texture::FromPixels(48, 48, RoundedRect(48, 16, {90, 70, 200, 255}, {200, 190, 255, 255})));
    // The border equals the corner radius, so the corners lie wholly outside the parts that
    // stretch.
    sprite.border = {16, 16, 16, 16};
    sprite.pixelsPerUnit = 100;
    slice.SetSprite(sprite);
    slice.SetDrawMode(SpriteDrawMode::Sliced);
    slice.SetSize({3.2f, 0.9f});
    // The box runs from -3.9 to -2.7, so its middle is at -3.3, the button's centre.
    auto& label = text("Play", -3.9f, 0.42f, Color::White());
    label.SetSortingOrder(20);

    auto& fx = scene.CreateObject("sparks");
    fx.GetTransform().SetLocalPosition({0, -1.2f, 0});
    auto& sparks = fx.AddComponent<ParticleSystem>();
    auto& ps = sparks.GetSettings();
    ps.playOnAwake = false;
    ps.rateOverTime = 0;
    ps.bursts = {{0, 80}};
    ps.lifetime = {1.0f, 1.5f};
    ps.startSpeed = {1.0f, 2.5f};
    ps.startSize = {0.08f, 0.2f};
    ps.startColor = {Color::Hex("#FF8AD8"), Color::Hex("#8AE1FF")};
    ps.shape = ParticleShape::Circle;
    ps.radius = 0.2f;
    ps.colorOverLifetime.keys = {{0, Color::White()}, {1, Color::White().WithAlpha(0)}};
    sparks.SetTexture(Texture::FromPixels(32, 32, RoundedRect(32, 16, {255, 255, 255, 255}, {255, 255, 255, 255})));
    // A fixed seed together with a fixed time gives the same sparks on each run. At 0.35 s none
    // has reached the shortest lifetime of 1 s.
    sparks.SetSeed(11);
    sparks.Play();
    sparks.Simulate(0.35f);

    auto& dancer = scene.CreateObject("figure");
    dancer.GetTransform().SetLocalPosition({halfWidth - 1.2f, -0.4f, 0});
    auto& skeleton = dancer.AddComponent<SkeletonRenderer>();
    skeleton.SetData(figure);
    skeleton.GetState()->SetAnimation(0, "lean", false);
    // The animation is taken to its end, where the body leans by 20 degrees; Apply then carries
    // that pose over to the skeleton.
    skeleton.GetState()->Update(1);
    skeleton.GetState()->Apply(*skeleton.GetSkeleton());

    // A scrolling list clipped to its viewport, on a canvas matched to the height as the in-song screen is, drawn
    // in render pixels by an overlay camera.
    Canvas::SetRenderSize(glm::vec2(size));
    constexpr int kUiLayer = 5;
    // The two masks are complements for this layer, so the list is seen by the UI camera and not a
    // second time by the main one.
    camera.SetCullingMask(~(1u << kUiLayer));
    auto& uiCameraObject = scene.CreateObject("ui camera");
    // Centred on the picture with half its height as size, this camera makes one unit one render
    // pixel, with the origin at the lower left.
    uiCameraObject.GetTransform().SetLocalPosition({size.x / 2.f, size.y / 2.f, -10});
    auto& uiCamera = uiCameraObject.AddComponent<Camera>();
    uiCamera.SetOrthographicSize(size.y / 2.f);
    uiCamera.SetCullingMask(1u << kUiLayer);
    uiCamera.SetRenderType(CameraRenderType::Overlay);
    camera.Stack().push_back(&uiCamera);
    auto& canvasObject = scene.CreateObject("canvas");
    canvasObject.SetLayer(kUiLayer);
    auto& canvas = canvasObject.AddComponent<Canvas>();
    canvas.matchWidthOrHeight = 1;
    auto glyphs = std::make_shared<FontGlyphSource>(font, nullptr);
    GameObject& list = canvasObject.CreateChild("list");
    RectData& listRect = RectOf(list);
    listRect.sizeDelta = {400, 340};
    // Half of the width of 400 is added to a margin of 30, so the list's left edge stands 30 from
    // the canvas's left edge.
    listRect.anchoredPosition = {-canvas.Size().x / 2 + 30 + 200, 200};
    auto& scroll = list.AddComponent<ScrollRect>();
    constexpr int kRows = 8;
    constexpr float kRowPitch = 90;
    // Eight rows make 720 of content for a viewport of 340, which leaves room to scroll.
    RectOf(scroll.Content()).sizeDelta = {0, kRows * kRowPitch};
    const Color rowColor = Color::Hex("#2B2663");
    for (int i = 0; i < kRows; ++i) {
        GameObject& row = scroll.Content().CreateChild("row");
        RectData& r = RectOf(row);
        r.anchorMin = {0, 1};
        r.anchorMax = {1, 1};
        r.pivot = {0.5f, 1};
        r.sizeDelta = {-20, 80};
        // Row i starts 10 + 90 * i below the content's top and is 80 high, so 10 stays free
        // between rows.
        r.anchoredPosition = {0, -10 - i * kRowPitch};
        row.AddComponent<Image>().SetColor(rowColor);
        GameObject& caption = row.CreateChild("caption");
        Stretch(caption, {24, 0, 24, 0});
        auto& l = caption.AddComponent<Label>();
        l.SetGlyphSource(glyphs);
        l.SetText("Song " + std::to_string(i + 1));
        l.fontSize = 40;
        l.alignment = Alignment::MiddleLeft;
    }
    // Scrolled so that the first row is cut by the top edge.
    scroll.SetContentPosition({0, 50});

    gl.runtime->RunFrame(1.0 / 60);
    EXPECT_GT(gl.renderer->DrawCalls(), 0);
    fs::create_directories("pictures");
    const std::string path = "pictures/scene_" + std::to_string(size.x) + "x" + std::to_string(size.y) + ".png";
    ASSERT_TRUE(gl.renderer->Screenshot(path, error)) << error;

    const auto pixels = gl.renderer->ReadPixels();
    const glm::u8vec4 bg = background.ToBytes();
    // Screen y counts up from the bottom while the pixels read back start with the top row, hence
    // the flip.
    auto at = [&](glm::vec3 world) {
        const glm::vec2 s = camera.WorldToScreen(world);
        return Testing::GlScene::Pixel(pixels, size.x, static_cast<int>(s.x), size.y - 1 - static_cast<int>(s.y));
    };
    EXPECT_EQ(Testing::GlScene::Pixel(pixels, size.x, 0, 0), bg);
    EXPECT_EQ(Testing::GlScene::Pixel(pixels, size.x, size.x - 1, size.y - 1), bg);
    // The title's line has bright pixels; the band above it has none.
    auto brightIn = [&](float y0, float y1) {
        // Samples the band every 0.02 units, about two pixels at a height of 960. Red above 200
        // stands far from the background's red of 27.
        int count = 0;
        for (float y = y0; y < y1; y += 0.02f)
            for (float x = -halfWidth; x < halfWidth; x += 0.02f)
                if (at({x, y, 0}).x > 200) ++count;
        return count;
    };
    EXPECT_GT(brightIn(3.4f, 4.2f), 50);
    // The title's box ends at 4.4, just under this band.
    EXPECT_EQ(brightIn(4.45f, 4.75f), 0);
    // This point lies 0.3 inside the button's left edge, past the border of 0.16, so it falls in
    // the stretched middle.
    const glm::u8vec4 buttonFill = at({-1.3f, -3.3f, 0});
    EXPECT_EQ(buttonFill, glm::u8vec4(90, 70, 200, 255));
    // The edge is at -1.6, so 0.01 further in is the second pixel of the sprite, within its
    // three-pixel rim.
    EXPECT_NE(at({-1.59f, -3.3f, 0}), buttonFill);  // the rim keeps its width at the sliced edge
    // The point is level with the body bone, 70 figure units or 0.7 up, and close enough to it to
    // stay on the body when it leans.
    const glm::u8vec4 torso = at({halfWidth - 1.2f + 0.15f, -0.4f + 0.7f, 0});
    EXPECT_EQ(torso, glm::u8vec4(240, 120, 160, 255));

    // The list: a row's colour just inside the viewport's top edge, where the first row is cut, and none of it
    // just outside; below the last visible row's bottom the viewport ends too.
    glm::vec2 corners[4];
    PixelCorners(canvas, list.GetTransform(), corners);
    const auto pixel = [&](glm::vec2 p) {
        return Testing::GlScene::Pixel(pixels, size.x, static_cast<int>(p.x), size.y - 1 - static_cast<int>(p.y));
    };
    // Corners 0 and 1 share the bottom edge; corner 2 lies on the top one.
    const float midX = (corners[0].x + corners[1].x) / 2;
    const glm::u8vec4 row = rowColor.ToBytes();
    // Scrolled by 50, the viewport shows the content from 50 to 390. The first row covers 10 to 90
    // and the fifth 370 to 450, so both edges cut through a row and each can be checked from
    // inside and outside.
    EXPECT_EQ(pixel({midX, corners[2].y - 2}), row);
    EXPECT_EQ(pixel({midX, corners[2].y + 2}), bg);
    EXPECT_EQ(pixel({midX, corners[0].y + 2}), row);
    EXPECT_EQ(pixel({midX, corners[0].y - 2}), bg);
    // The render size is static and outlasts this canvas, so it is set again for whatever runs
    // next.
    Canvas::SetRenderSize({1080, 1920});
}

TEST(Picture, PortraitTiers) {
    RenderPicture({540, 960});
    // A taller and narrower picture: the fixed height in units stays, and only the positions taken
    // from the half width move.
    RenderPicture({1080, 2340});
}

}  // namespace
}  // namespace Engine

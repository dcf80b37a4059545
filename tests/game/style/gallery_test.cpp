// Renders the house style's pieces, a clipped scrolling list, particles and a figure into pictures at a small and
// a large screen size, and checks a few pixel facts. The pictures land in the build folder for a person to look at.

#include "engine/graphics/camera.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/skeleton.h"
#include "engine/platform/paths.h"
#include "engine/platform/window.h"
#include "engine/scene/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_rect.h"
#include "game/style/widgets.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Cadenzo::Style {
namespace {

using GameKit::Layout::Anchor;

Engine::Window* SharedWindow() {
    // Created once and then released from its owner, so the window stays open until the process
    // ends. A failed creation is not tried again: the pointer stays null and each Render stops at
    // its first assertion.
    static std::string error;
    static Engine::Window* window =
        Engine::Window::Create({.width = 270, .height = 480, .hidden = true}, error).release();
    return window;
}

Node SongRow(int i) {
    static const char* names[] = {"Paper Lanterns", "Tidal Glass",  "Ember Road",      "Night Greenhouse",
                                  "Signal Bloom",   "Copper Waltz", "Marigold Parade", "Snowglobe Arcade"};
    // A row is 230 high, a number the list height in Render depends on. Names repeat after eight
    // rows, and rows 2 and 5 get the gold button.
    return Card("Row" + std::to_string(i), Panel)
        .Size(1000, 230)
        .Children({
            Node("Cover").At(Anchor::Left).Offset(30, 0).Size(170, 170),
            Label("Name", names[i % 8], Heading()).At(Anchor::TopLeft).Offset(230, -40).Size(520, 60),
            Label("Author", "Kite Radio", Caption().Aligned(Engine::Alignment::MiddleLeft))
                .At(Anchor::TopLeft)
                .Offset(230, -100)
                .Size(520, 44),
            StarRow("Stars").At(Anchor::BottomLeft).Offset(230, 40),
            PillButton("Play", "PLAY", i % 3 == 2 ? Accent::Gold : Accent::Cyan, 200, 90)
                .At(Anchor::Right)
                .Offset(-30, 0),
        });
}

// Returns void because the ASSERT macros leave the function with a plain return. A failure
// therefore ends this picture only, and the test goes on to the next size.
void Render(glm::ivec2 size, const std::string& file) {
    Engine::Window* window = SharedWindow();
    ASSERT_NE(window, nullptr);
    Engine::Runtime runtime;
    Engine::Paths::Configure({});
    // The pictures take their size from here and not from the window, which stays hidden at 270 by
    // 480.
    Engine::Renderer renderer(runtime, *window, size);
    Engine::Canvas::SetRenderSize(glm::vec2(size));
    runtime.Scenes().Register("Gallery", [](Engine::Scene&) {});
    runtime.Scenes().LoadSceneAsync("Gallery");
    for (int i = 0; i < 3; ++i) runtime.RunFrame(1.0 / 60);
    Engine::Scene& scene = *runtime.Scenes().ActiveScene();

    auto& cameraObject = scene.CreateObject("UICamera");
    // Puts the camera over the middle of the screen with half the height as its orthographic size,
    // so one world unit is one pixel and the origin is the lower left corner. For 540 by 960 that
    // is position (270, 480) and size 480.
    cameraObject.GetTransform().SetLocalPosition({size.x / 2.f, size.y / 2.f, -10});
    auto& camera = cameraObject.AddComponent<Engine::Camera>();
    camera.SetOrthographicSize(size.y / 2.f);
    camera.SetBackground(Ink);
    scene.CreateObject("EventSystem").AddComponent<Engine::EventSystem>();

    auto& canvasRoot = scene.CreateObject("Canvas");
    canvasRoot.AddComponent<Engine::Canvas>();
    Engine::Stretch(canvasRoot);
    std::vector<Node> rows;
    rows.reserve(8);
    for (int i = 0; i < 8; ++i) rows.push_back(SongRow(i));
    Node("Gallery")
        .Fill()
        .Children({
            CoinCounter("Coins").At(Anchor::TopRight).Offset(-40, -50),
            Label("Title", "Cadenzo — café, déjà vu", Title()).At(Anchor::TopStretch).Offset(0, -150).Height(100),
            Tag("Hard", "HARD", Gold).At(Anchor::TopLeft).Offset(60, -60),
            Tag("Extreme", "EXTREME", Pink, 190).At(Anchor::TopLeft).Offset(230, -60),
            ProgressBar("Bar", 600, 24).At(Anchor::Top).Offset(0, -250),
            Node("List").At(Anchor::Fill).Fill(40, 700, 40, 300).With<Engine::RectMask>().With<Engine::ScrollRect>(),
            Ring("Ring", 260).At(Anchor::Bottom).Offset(-300, 360),
            PillButton("Revive", "REVIVE", Accent::Gold, 520, 130, "coin").At(Anchor::Bottom).Offset(160, 420),
            TextButton("NoThanks", "No, thanks").At(Anchor::Bottom).Offset(160, 300).Width(400),
            RoundButton("Home", "icon_home").At(Anchor::BottomLeft).Offset(80, 80),
            PillButton("Next", "NEXT SONG", Accent::Cyan, 560, 130).At(Anchor::Bottom).Offset(40, 80),
        })
        .Build(canvasRoot);
    // The rows go in after the gallery is built, because they hang under the content of a
    // ScrollRect that has to be fetched from the finished tree.
    auto* list = canvasRoot.Find("Gallery/List")->GetComponent<Engine::ScrollRect>();
    // Each row takes 230 plus the gap of 24, so 254. Eight of them make 2032, which includes one
    // gap below the last row. The content gets the same height further down, and the two must
    // change together.
    Node column = GameKit::Layout::Column("Rows", 24).At(Anchor::TopStretch).Height(8 * 254);
    column.Children(rows);
    column.Build(list->Content());
    Engine::RectOf(list->Content()).sizeDelta.y = 8 * 254;
    // At 254 a row, 300 moves the first row out of sight and cuts 46 units off the second.
    list->SetContentPosition({0, 300});  // scrolled, so the first visible row is cut by the mask
    canvasRoot.Find("Gallery/Ring")->Find("Number")->GetComponent<Engine::Label>()->SetText("4");
    canvasRoot.Find("Gallery/Ring")->Find("Fill")->GetComponent<Engine::Image>()->fillAmount = 0.7f;
    canvasRoot.Find("Gallery/Bar/Fill")->GetComponent<Engine::Image>()->fillAmount = 0.75f;

    for (int i = 0; i < 30; ++i) runtime.RunFrame(1.0 / 60);
    std::string error;
    std::filesystem::create_directories("pictures");
    ASSERT_TRUE(renderer.Screenshot("pictures/" + file, error)) << error;
    // The backdrop is ink at the corners; the list is clipped at its top edge (rows never reach the title band).
    const auto pixels = renderer.ReadPixels();
    // Takes fractions of the width and height and finds the pixel at four bytes each, with the top
    // row first. Fractions must stay below 1, since 1 would index past the row or the picture.
    auto at = [&](float fx, float fyFromTop) {
        const int x = static_cast<int>(fx * size.x), y = static_cast<int>(fyFromTop * size.y);
        const std::size_t i = (static_cast<std::size_t>(y) * size.x + x) * 4;
        return glm::ivec3(pixels[i], pixels[i + 1], pixels[i + 2]);
    };
    EXPECT_EQ(at(0.01f, 0.99f), glm::ivec3(0x0E, 0x0B, 0x26));
    // 280 canvas units from the top lies between the bar and the list: a row scrolled up would show there.
    const float scale = size.x / 1080.f;
    EXPECT_EQ(at(0.3f, 280 * scale / size.y), glm::ivec3(0x0E, 0x0B, 0x26));
    runtime.Shutdown();
}

TEST(StyleGallery, RendersAtSmallAndLargeScreens) {
    Render({540, 960}, "style_540x960.png");
    Render({1080, 2340}, "style_1080x2340.png");
}

}  // namespace
}  // namespace Cadenzo::Style

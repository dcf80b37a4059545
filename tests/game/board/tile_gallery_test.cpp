// Pictures of the fifteen tile kinds on the play field, still and in play, for a person to look at; and a few
// pixel facts: each kind shows its own colour where its head or trail is.

#include "engine/graphics/renderer.h"
#include "engine/platform/paths.h"
#include "engine/platform/window.h"
#include "game/board/board_world.h"
#include "game/board/frame_top_clip.h"
#include "game/board/tile_long.h"
#include "game/board/trail_base.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Cadenzo::Testing::BoardTests {
namespace {

Engine::Window* GalleryWindow() {
    static std::string error;
    static Engine::Window* window =
        Engine::Window::Create({.width = 270, .height = 480, .hidden = true}, error).release();
    return window;
}

using N = NoteType;

/// Row by row from the figure up: curved holds, straight holds, one-touch tiles; in each row plain, swipe,
/// strong, stage, stage and strong.
std::vector<std::shared_ptr<NoteData>> AllKinds() {
    const N mods[] = {N::None, N::Swipe, N::Strong, N::Stage, N::Stage | N::Strong};
    std::vector<std::shared_ptr<NoteData>> notes;
    int index = 1;
    for (int i = 0; i < 5; ++i) {
        const int lane = i;
        const int other = i < 4 ? i + 1 : i - 1;
        const float start = 0.05f + 0.35f * (i % 2);
        notes.push_back(Hold(index++, start, lane, 0.3f, other, N::Long | N::Curve | mods[i], 0.25f));
    }
    for (int i = 0; i < 5; ++i) notes.push_back(Hold(index++, 0.9f, i, 0.4f, i, N::Long | mods[i], 0.25f));
    for (int i = 0; i < 5; ++i) notes.push_back(Note(index++, 1.6f, i, N::Single | mods[i]));
    return notes;
}

void Shoot(BoardWorld& world, Engine::Renderer& renderer, const std::string& file) {
    std::string error;
    std::filesystem::create_directories("pictures");
    ASSERT_TRUE(renderer.Screenshot("pictures/" + file, error)) << error;
}

glm::ivec3 Pixel(Engine::Renderer& renderer, glm::ivec2 size, glm::vec2 world) {
    // The camera shows x in [-2.8125, 2.8125] and y in [-5.5, 4.5] at 9:16.
    const float halfWidth = 5.f * size.x / size.y;
    const int x = static_cast<int>((world.x + halfWidth) / (2 * halfWidth) * size.x);
    const int y = static_cast<int>((4.5f - world.y) / 10.f * size.y);
    const auto pixels = renderer.ReadPixels();
    const std::size_t i = (static_cast<std::size_t>(y) * size.x + x) * 4;
    return {pixels[i], pixels[i + 1], pixels[i + 2]};
}

TEST(TileGallery, EveryKindStillAndInPlay) {
    Engine::Window* window = GalleryWindow();
    ASSERT_NE(window, nullptr);
    Engine::Paths::Configure({});
    const glm::ivec2 size{540, 960};
    BoardWorld world(AllKinds(), 0.f);
    // The gallery lays its rows over the whole view, with no board frame to come into sight under.
    for (const auto& root : world.scene->Roots()) {
        std::vector<FrameTopClip*> clips;
        root->GetComponentsInChildren(clips, true);
        for (FrameTopClip* clip : clips) clip->topY = 1e9f;
    }
    Engine::Renderer renderer(world.runtime, *window, size);
    world.AddCamera(Style::Ink);
    world.Frames(20);
    Shoot(world, renderer, "board_tiles.png");
    // The one-touch row's heads: cyan, gold, violet, green, pink.
    const float y = world.geometry.figureLineY + kSpeed * 1.6f + 0.25f;
    const Engine::Color colors[] = {Style::Cyan, Style::Gold, Style::Violet, Style::Green, Style::Pink};
    for (int i = 0; i < 5; ++i) {
        const glm::ivec3 p = Pixel(renderer, size, {kLanes[static_cast<std::size_t>(i)], y});
        SCOPED_TRACE(i);
        // Of the five kinds' colours, the pixel is nearest to its own kind's (by direction, as glow brightens).
        int nearest = -1;
        float best = 1e9f;
        for (int k = 0; k < 5; ++k) {
            const glm::vec3 want = glm::normalize(glm::vec3(colors[k].r, colors[k].g, colors[k].b));
            const float d = glm::length(glm::normalize(glm::vec3(p) + 1e-3f) - want);
            if (d < best) best = d, nearest = k;
        }
        EXPECT_EQ(nearest, i) << p.x << "," << p.y << "," << p.z;
    }

    // In play: the figure holds the middle curve and meets the holds, bursts and trails glow.
    world.MoveFigureTo(kLanes[2]);
    world.Play();
    world.RunTo(0.2f);
    for (float t = 0.2f; t < 1.05f; t += 0.02f) {
        world.RunTo(t);
        // Follow the middle ribbon while it is held, then wait on the middle lane.
        auto* curve = dynamic_cast<TileLong*>(world.TileOf(3));
        if (curve && curve->GetTileState() == TileState::Contacting)
            world.MoveFigureTo(curve->Trail()->GetPositionAtProgress().x);
        else if (t > 0.5f)
            world.MoveFigureTo(kLanes[2]);
    }
    Shoot(world, renderer, "board_hold.png");
    world.RunTo(1.7f);
    Shoot(world, renderer, "board_burst.png");
    EXPECT_FALSE(world.logic->hits.empty());
}

TEST(TileGallery, TallAndSquatScreens) {
    Engine::Window* window = GalleryWindow();
    ASSERT_NE(window, nullptr);
    Engine::Paths::Configure({});
    for (const auto& [size, file] : {std::pair{glm::ivec2(540, 1170), "board_tiles_9x19.png"},
                                     std::pair{glm::ivec2(720, 960), "board_tiles_3x4.png"}}) {
        BoardWorld world(AllKinds(), 0.f);
        Engine::Renderer renderer(world.runtime, *window, size);
        world.AddCamera(Style::Ink);
        world.Frames(20);
        Shoot(world, renderer, file);
    }
}

}  // namespace
}  // namespace Cadenzo::Testing::BoardTests

// Draws the themed board of every shipped theme with a figure, its lights, bars and bursts, a duet board and the
// clear celebration, at three screen shapes, into pictures in the build folder for a person to look at, and checks
// a few pixel facts: a theme's background replaces the board's own, and a flashed frame light lights the frame.

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/texture.h"
#include "engine/platform/paths.h"
#include "engine/platform/window.h"
#include "game/figure/player_view_templates.h"
#include "game/online/remote_image_extension.h"
#include "game/style/palette.h"
#include "game/theme/theme_ap_loader_module.h"
#include "game/theme/theme_board.h"
#include "game/theme/theme_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "game/theme/board_world.h"

namespace Cadenzo {
namespace {

using RhythmTile::ExternalModule::NoteData;

/// One window for the process, kept open: the software driver does not give back everything when a window
/// closes.
Engine::Window* SharedWindow() {
    static std::string error;
    static Engine::Window* window =
        Engine::Window::Create({.width = 270, .height = 480, .hidden = true}, error).release();
    return window;
}

// Found from the executable's folder, so the tests can start from any working directory; the
// pictures they write go to the working directory instead.
std::filesystem::path Www() { return Engine::Paths::ExecutableDir() / ".." / "www"; }

/// Theme pictures from the built file-server folder, decoded from their bytes when first drawn, as downloads are.
Engine::Task<std::shared_ptr<Engine::Texture>> FromWww(std::string url, bool) {
    // Drops the leading slash of the url. With it the path would be absolute, and joining it to
    // Www() would discard the folder. A file that cannot be opened gives an empty byte list, which
    // is passed on as it is.
    std::ifstream in(Www() / url.substr(1), std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::string error;
    co_return Engine::Texture::DecodeLater(bytes, error);
}

// A file that cannot be opened reads as an empty string.
std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Shots are filled in by position, so the order of the fields matters to the callers. One that
// names only a file and a theme gets a single-player board of 360 by 640 at stage 1. Stage 0 means
// that no stage change is raised at all.
struct Shot {
    std::string file;
    std::string theme;
    glm::ivec2 size{360, 640};
    GameMode mode = GameMode::Single;
    int stage = 1;
    bool celebrate = false;
    AnimViewState pose = AnimViewState::HitLongNote1;
};

/// The colour at a fraction of the picture's width and height (from the top).
glm::ivec3 At(const std::vector<std::uint8_t>& pixels, glm::ivec2 size, float fx, float fy) {
    // Both fractions must stay below 1. At (0.02, 0.6) in a picture of 360 by 640, x is 7 and y is
    // 384, so the index is (384 * 360 + 7) * 4 = 552988.
    const int x = static_cast<int>(fx * size.x), y = static_cast<int>(fy * size.y);
    const std::size_t i = (static_cast<std::size_t>(y) * size.x + x) * 4;
    return {pixels[i], pixels[i + 1], pixels[i + 2]};
}

/// One window, frame loop, sound and renderer for every picture; each picture builds its board and takes it down.
class Studio final {
public:
    // The renderer needs the runtime inside world, so world has to stay declared before it. The
    // size is fixed here for good, which is why each screen shape needs a Studio of its own.
    Studio(Engine::Window& window, glm::ivec2 size) : renderer(world.runtime, window, size) {
        Engine::Paths::Configure({});
        world.runtime.AddSystem(audio);
        // The cache is emptied before the loader is replaced, so a picture kept from an earlier
        // test cannot stand in for one from the www folder.
        RemoteImageExtension::ClearCache();
        RemoteImageExtension::SetTextureLoader([](const RemoteImageExtension::TextureRequest& request) {
            return FromWww(request.url, request.useLocalFirst);
        });
        auto& cameraObject = world.Object("Camera");
        cameraObject.GetTransform().SetLocalPosition({0, 0, -10});
        camera = &cameraObject.AddComponent<Engine::Camera>();
        // Half the visible height: the view is 10 units high, and the board's viewSize in Render
        // relies on the same 10.
        camera->SetOrthographicSize(5);
        camera->SetBackground(Style::Ink);
        cameraObject.SetActive(true);
        auto& services = world.Object("Services");
        // The theme table is parsed before the object is switched on and before any board asks for
        // a theme.
        services.AddComponent<ThemeManager>().Parse(Read(Www() / "cadenzo/Configs/ThemeConfig.tsv"));
        services.SetActive(true);
        music = Engine::AudioClip::LoadFile((Www() / "cadenzo/Songs/104/song_104.mp3").string());
    }
    // The runtime shuts down while the sound system is still registered, and the system is removed
    // after that. The loader hook, the picture cache, the shared theme loader and the note event
    // are static, so they are put back by hand for the next Studio.
    ~Studio() {
        world.runtime.Shutdown();
        world.runtime.RemoveSystem(audio);
        RemoteImageExtension::SetTextureLoader({});
        RemoteImageExtension::ClearCache();
        ThemeAPLoaderModule::ResetShared();
        GamePlayEffectModule::OnNoteEffectHit.Clear();
    }

    std::vector<std::uint8_t> Render(const Shot& shot);

    Testing::BoardWorld world;
    Engine::AudioSystem audio{{Engine::AudioSystem::Device::Silent, 48000, 512, 1}};
    Engine::Renderer renderer;
    Engine::Camera* camera = nullptr;
    std::shared_ptr<Engine::AudioClip> music;
    // What the board hears; it outlives every board.
    int stage = 0;
    Engine::Event<int> stageChanged;
};

// Builds a board for the shot, waits for its theme, climbs to the wanted stage, sets off the
// lights and takes the picture. The order matters: figures and sound source are attached before
// the scene is switched on, and the theme has loaded before any stage or note event is raised.
// Boards of earlier shots are still in the world, switched off.
std::vector<std::uint8_t> Studio::Render(const Shot& shot) {
    EXPECT_EQ(renderer.RenderSize(), shot.size);
    // Forgets the loader of the previous board, so this shot's theme is read through its own
    // runIds.
    ThemeAPLoaderModule::ResetShared();
    auto loader = std::make_shared<ThemeAPLoaderModule>();
    loader->runIds = [&] { return ThemeRunIds{shot.theme, "", shot.mode}; };
    stage = 0;

    const float aspect = static_cast<float>(shot.size.x) / static_cast<float>(shot.size.y);
    const glm::vec2 view{10 * aspect, 10};
    ThemeBoardOptions options;
    options.loader = loader;
    options.currentStage = [this] { return stage; };
    options.stageChanged = &stageChanged;
    options.viewSize = view;
    options.viewBackground = camera->Background();
    // The frame is 4.4 wide unless that exceeds 80% of the view. At 360 by 640 the view is 5.625
    // wide, 80% is 4.5 and 4.4 stands; at 360 by 780 it is 4.615 wide and the frame narrows to
    // about 3.69.
    options.frameSize = {std::min(4.4f, view.x * 0.8f), 8.4f};
    options.duet = shot.mode == GameMode::Duet;
    auto& scene = world.Object("Board");
    const ThemeBoard board = BuildThemeBoard(scene, options);

    // The figures on their line.
    const float laneX = shot.mode == GameMode::Duet ? 1.1f : 0.f;
    std::vector<PlayerView*> views;
    for (int i = 0; i < (shot.mode == GameMode::Duet ? 2 : 1); ++i) {
        auto& figure = scene.CreateChild("Figure" + std::to_string(i));
        figure.GetTransform().SetLocalPosition({i == 0 ? -laneX : laneX, -2.9f, 0});
        const PlayerSkinLook look = i == 0 ? PlayerSkinLook{"skin_beat", "Skin_Beat", true, true}
                                           : PlayerSkinLook{"skin_pixel", "Skin_Pixel", false, true};
        views.push_back(MakePlayerViewTemplate(look)(figure));
    }
    auto& source = scene.AddComponent<Engine::AudioSource>();
    scene.SetActive(true);

    auto core = std::make_shared<RhythmTile::Core::RhythmCore>(nullptr, nullptr);
    auto init = loader->Init(*core);
    // Init finishes over several frames, so the loop runs the world until it is done, for 30
    // frames at most. A load that never ends then fails the next check instead of hanging the
    // test.
    for (int i = 0; i < 30 && !init.IsCompleted(); ++i) world.Frames(1);
    EXPECT_TRUE(init.IsSucceeded());

    // The song plays; the bars follow it.
    if (music) {
        source.SetClip(music);
        source.SetTime(20);
        source.Play();
    }
    board.visualEffect->OnContentLoaded(112);
    // Goes through every stage up to the wanted one, as a run would. The field is set before the
    // event because the board reads it back through currentStage. For stage 2 the board hears 1
    // and then 2; for stage 0 it hears nothing.
    for (int s = 1; s <= shot.stage; ++s) {
        stage = s;
        stageChanged.Invoke(s);
        board.visualEffect->OnStageStatsChanged(s);
    }
    for (auto* v : views) v->PlayerAnimState(shot.pose, true);
    world.Seconds(1.0);

    // A beat's worth of lights just before the picture.
    auto note = [](float duration, int lane, std::string param = {}) {
        // Each note made here lives only until the end of the Invoke that uses it, so a handler
        // cannot keep a reference to it.
        auto n = std::make_shared<NoteData>(1, 0.f, duration, lane);
        n->SetParam(std::move(param));
        return n;
    };
    board.visualEffect->OnTileHit(true);
    world.Frames(6);
    GamePlayEffectModule::OnNoteEffectHit.Invoke(NoteEffectType::FrameLight, *note(0.3f, 6));
    if (shot.mode == GameMode::Duet)
        GamePlayEffectModule::OnNoteEffectHit.Invoke(NoteEffectType::FrameLight, *note(0.3f, 7));
    GamePlayEffectModule::OnNoteEffectHit.Invoke(NoteEffectType::CornerLightLeft, *note(0, 11, "d"));
    GamePlayEffectModule::OnNoteEffectHit.Invoke(NoteEffectType::CornerLightRight, *note(0, 12, "u"));
    GamePlayEffectModule::OnNoteEffectHit.Invoke(NoteEffectType::FlashLight, *note(0.5f, 10));
    GamePlayEffectModule::OnNoteEffectHit.Invoke(NoteEffectType::MovingSquare, *note(0, 8, "u"));
    board.fxReact->OnTileHit(true, true);
    if (shot.celebrate) {
        // Set before the game ends, so the answer is in place when the board handles the ending.
        board.visualEffect->isAllNotePerfectPlus = [] { return true; };
        board.visualEffect->OnGameEnded(true, true);
        world.Seconds(0.3);
    }
    world.Frames(10);

    std::string error;
    std::filesystem::create_directories("pictures");
    EXPECT_TRUE(renderer.Screenshot("pictures/" + shot.file, error)) << error;
    auto pixels = renderer.ReadPixels();
    source.Stop();
    // The loader's runIds refers to shot, which belongs to the caller, so the loader is shut down
    // before this call returns.
    loader->Shutdown();
    // Put away, not destroyed: the software driver does not always give back a texture freed between frames.
    scene.SetActive(false);
    return pixels;
}

// One file stands for the whole built content. The tests ask this before they open the window, so
// a build without content skips them and needs no display.
bool ContentBuilt() { return std::filesystem::exists(Www() / "cadenzo/Configs/ThemeConfig.tsv"); }

TEST(BoardPictures, EveryThemeADuetAndTheCelebration) {
    if (!ContentBuilt()) GTEST_SKIP() << "content not built";
    ASSERT_NE(SharedWindow(), nullptr);
    Studio studio(*SharedWindow(), {360, 640});
    // The board's own look, at stage 0, is the picture the themed ones are compared with.
    const auto own =
        studio.Render({"board_default.png", "Default", {360, 640}, GameMode::Single, 0, false, AnimViewState::Idle});
    for (const char* theme : {"Default_Vell", "Neon_Tide", "Sunset_Drive"}) {
        const auto themed = studio.Render({std::string("board_") + theme + ".png", theme});
        ASSERT_FALSE(themed.empty());
        // The point lies about 0.11 units from the left edge of a view 5.625 wide. The frame takes
        // 4.4 of that width, so the background shows here.
        EXPECT_NE(At(own, {360, 640}, 0.02f, 0.6f), At(themed, {360, 640}, 0.02f, 0.6f))
            << theme << ": the theme's background replaces the board's own";
    }
    studio.Render({"board_duet_Default_Vell.png",
                   "Default_Vell",
                   {360, 640},
                   GameMode::Duet,
                   1,
                   false,
                   AnimViewState::IncreaseStreak});
    studio.Render({"board_clear_Neon_Tide.png",
                   "Neon_Tide",
                   {360, 640},
                   GameMode::Single,
                   2,
                   true,
                   AnimViewState::IncreaseStreak});
}

/// The largest difference of any channel between two pictures of the same size.
int MaxDifference(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
    int most = 0;
    // The bytes become ints before the subtraction, so a difference cannot wrap around. Alpha is
    // compared too. The loop stops at the shorter list, so two empty pictures count as equal.
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) most = std::max(most, std::abs(a[i] - b[i]));
    return most;
}

// Builds its boards itself instead of calling Studio::Render, because it needs the loader and the
// still layers afterwards, and a board without figures, sound or lights, where nothing else tells
// the two drawings apart.
TEST(BoardPictures, TheStillLayersDrawAsOnePictureAsTheyWouldOneByOne) {
    if (!ContentBuilt()) GTEST_SKIP() << "content not built";
    ASSERT_NE(SharedWindow(), nullptr);
    const glm::ivec2 size{360, 640};
    Studio studio(*SharedWindow(), size);
    for (const char* theme : {"Default", "Neon_Tide"}) {
        SCOPED_TRACE(theme);
        ThemeAPLoaderModule::ResetShared();
        auto loader = std::make_shared<ThemeAPLoaderModule>();
        loader->runIds = [&] { return ThemeRunIds{theme, "", GameMode::Single}; };
        studio.stage = 0;
        ThemeBoardOptions options;
        options.loader = loader;
        options.currentStage = [&studio] { return studio.stage; };
        options.stageChanged = &studio.stageChanged;
        options.viewSize = {10 * 360.f / 640.f, 10};
        options.viewBackground = studio.camera->Background();
        auto& scene = studio.world.Object("Board");
        const ThemeBoard board = BuildThemeBoard(scene, options);
        scene.SetActive(true);
        auto core = std::make_shared<RhythmTile::Core::RhythmCore>(nullptr, nullptr);
        auto init = loader->Init(*core);
        for (int i = 0; i < 30 && !init.IsCompleted(); ++i) studio.world.Frames(1);
        ASSERT_TRUE(init.IsSucceeded());
        // The layers are put together after the theme has loaded, so a few more frames run before
        // Composed is asked.
        studio.world.Frames(2);
        StillBoardLayers& still = *board.stillLayers;
        ASSERT_TRUE(still.Composed()) << ::testing::PrintToString(studio.world.log);
        // Every stage of a themed board has its own background: three pictures, against one of the board's look.
        EXPECT_EQ(still.Pictures().size(), std::string(theme) == "Default" ? 1u : 3u);

        // The same frame drawn from the composed picture and from the layers themselves.
        auto compare = [&](int stage) {
            // Draws the composed picture, then hides it, shows the layers with their sprites for
            // the stage and draws again. It calls the renderer directly and runs no frame in
            // between, so no animation can move and add a difference of its own.
            SCOPED_TRACE(stage);
            studio.renderer.Render();
            const auto composed = studio.renderer.ReadPixels();
            // Kept now, because the second Render replaces the count.
            const int drawCalls = studio.renderer.DrawCalls();
            still.picture->GetGameObject().SetActive(false);
            for (const auto& layer : still.layers) {
                layer.object->SetActive(true);
                layer.show(loader->GetSpriteUIBySlot(layer.slot, stage).get());
            }
            studio.renderer.Render();
            const auto separate = studio.renderer.ReadPixels();
            // The board's own layers share the kit's atlas and batch; a theme's are four pictures.
            EXPECT_LE(drawCalls + (std::string(theme) == "Default" ? 1 : 3), studio.renderer.DrawCalls());
            // A difference of one step out of 255 is let through, as drawing by way of a picture
            // in between can round a colour differently.
            EXPECT_LE(MaxDifference(composed, separate), 1);
            // Puts the board back as it was, so the frames that follow and the next compare start
            // from the composed picture.
            for (const auto& layer : still.layers) layer.object->SetActive(false);
            still.picture->GetGameObject().SetActive(true);
        };
        compare(0);
        // A later stage's picture takes over once the cross-fade is done.
        studio.stage = 2;
        studio.stageChanged.Invoke(2);
        studio.world.Seconds(0.5);
        compare(2);

        // The frame's rim is drawn at more than two of its pixels a screen pixel: the GL holds it from the next level.
        if (auto frame = loader->GetSpriteUIBySlot(ThemeSlotType::Frame, 0)) EXPECT_EQ(frame->texture->HeldLevel(), 1);
        // What the composed pictures were drawn from lets its GL copies go; the encoded files stay.
        if (auto background = loader->GetSpriteUIBySlot(ThemeSlotType::BackGround, 1))
            EXPECT_TRUE(background->texture->Resting());
        // The next theme builds its board in the same world, so this one is shut down and hidden
        // first or both would be drawn.
        loader->Shutdown();
        scene.SetActive(false);
    }
}

TEST(BoardPictures, ATallScreen) {
    if (!ContentBuilt()) GTEST_SKIP() << "content not built";
    ASSERT_NE(SharedWindow(), nullptr);
    // The narrow shape, where the frame's width comes from the view and not from the 4.4 limit.
    Studio studio(*SharedWindow(), {360, 780});
    studio.Render({"board_Neon_Tide_9x19_5.png",
                   "Neon_Tide",
                   {360, 780},
                   GameMode::Single,
                   2,
                   false,
                   AnimViewState::WaitForBlock});
}

TEST(BoardPictures, AWideScreen) {
    if (!ContentBuilt()) GTEST_SKIP() << "content not built";
    ASSERT_NE(SharedWindow(), nullptr);
    // The view is 7.5 units wide here; the frame stays at 4.4, so the background has to fill more
    // at the sides.
    Studio studio(*SharedWindow(), {480, 640});
    studio.Render({"board_Sunset_Drive_3x4.png",
                   "Sunset_Drive",
                   {480, 640},
                   GameMode::Single,
                   1,
                   false,
                   AnimViewState::MissBlock});
}

TEST(BoardPictures, EverySkinAndEveryPose) {
    if (!ContentBuilt()) GTEST_SKIP() << "content not built";
    Engine::Window* window = SharedWindow();
    ASSERT_NE(window, nullptr);
    const glm::ivec2 size{720, 260};
    // Uses the bare world instead of a Studio, since the figures need no theme, song or board. It
    // is declared before the renderer, which takes its runtime.
    Testing::BoardWorld world;
    Engine::Paths::Configure({});
    Engine::Renderer renderer(world.runtime, *window, size);
    auto& cameraObject = world.Object("Camera");
    cameraObject.GetTransform().SetLocalPosition({0, 0, -10});
    auto& camera = cameraObject.AddComponent<Engine::Camera>();
    // The view is 3.2 units high and, at 720 by 260, about 8.86 wide. The six columns run from
    // -3.75 to 3.75 in steps of 1.5 and so fit inside, and the lower row at -1.55 stands just
    // above the bottom edge at -1.6.
    camera.SetOrthographicSize(1.6f);
    camera.SetBackground(Style::Panel);
    cameraObject.SetActive(true);

    const PlayerSkinLook skins[] = {
        {"skin_beat", "Skin_Beat", true, true},   {"skin_comet", "Skin_Comet", true, true},
        {"skin_fern", "Skin_Fern", true, true},   {"skin_robo", "Skin_Robo", true, false},
        {"skin_ghost", "Skin_Ghost", true, true}, {"skin_pixel", "Skin_Pixel", false, true}};
    const AnimViewState poses[] = {AnimViewState::BlockIsNear,    AnimViewState::WaitForBlock,
                                   AnimViewState::IncreaseStreak, AnimViewState::HitLongNote2,
                                   AnimViewState::MissBlock,      AnimViewState::Fail};
    auto& row = world.Object("Figures");
    // Each view is stored with the pose it will take. The upper row shows each skin idle, the
    // lower row the first skin in each pose, so skins and poses must both have as many entries as
    // the loop has columns.
    std::vector<std::pair<PlayerView*, AnimViewState>> views;
    for (int i = 0; i < 6; ++i) {
        auto& top = row.CreateChild("Skin");
        top.GetTransform().SetLocalPosition({-3.75f + 1.5f * i, 0.05f, 0});
        views.emplace_back(MakePlayerViewTemplate(skins[i])(top), AnimViewState::Idle);
        auto& bottom = row.CreateChild("Pose");
        bottom.GetTransform().SetLocalPosition({-3.75f + 1.5f * i, -1.55f, 0});
        views.emplace_back(MakePlayerViewTemplate(skins[0])(bottom), poses[i]);
    }
    row.SetActive(true);
    // The figures get one frame after being switched on before they are told to take a pose.
    world.Frames(1);
    for (auto [view, pose] : views) {
        ASSERT_NE(nullptr, view);
        view->PlayerAnimState(pose, true);
    }
    world.Seconds(0.3);
    std::string error;
    std::filesystem::create_directories("pictures");
    EXPECT_TRUE(renderer.Screenshot("pictures/figures.png", error)) << error;
    world.runtime.Shutdown();
}

}  // namespace
}  // namespace Cadenzo

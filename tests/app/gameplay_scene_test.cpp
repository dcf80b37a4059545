#include "app/gameplay_scene.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/renderable.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "game/board/board_geometry.h"
#include "game/board/board_sorting.h"
#include "game/board/player_controller.h"
#include "game/board/resolution_layout.h"
#include "game/config/firebase_config.h"
#include "game/figure/player_view.h"
#include "game/flow/core_loop_context_flow.h"
#include "game/flow/game_result_context.h"
#include "game/flow/ui_camera_stack.h"
#include "game/gameplay/content_loader_module.h"
#include "game/gameplay/game_mode_config.h"
#include "game/gameplay/game_mode_control_module.h"
#include "game/gameplay/score_mode_config.h"
#include "game/player/player_settings.h"
#include "rhythm/core/rhythm_core.h"
#include "rhythm/core/rhythm_installer.h"
#include "rhythm/module/audio_rhythm_module.h"

#include <gtest/gtest.h>

#include "game/gameplay/gameplay_fixture.h"
#include "host_fixture.h"

#include <limits>
#include <utility>

namespace Cadenzo {
namespace {

// The log silenced for as long as it lives.
struct QuietLog {
    QuietLog() : previous(Engine::Log::SetSink([](Engine::LogLevel, std::string_view) {})) {}
    ~QuietLog() { Engine::Log::SetSink(std::move(previous)); }
    QuietLog(const QuietLog&) = delete;
    QuietLog& operator=(const QuietLog&) = delete;
    Engine::Log::Sink previous;
};

// A runtime with the song's scene registered, the log quiet; when it goes it shuts the runtime down and clears the
// song's shared configuration, and the log speaks again only once the runtime is gone.
struct SceneHost {
    SceneHost() { RegisterGameplayScene(runtime.Scenes(), assets); }
    ~SceneHost() {
        runtime.Shutdown();
        CoreLoopContextFlow::ResetInstance();
        ScoreModeConfig::ResetInstance();
    }
    SceneHost(const SceneHost&) = delete;
    SceneHost& operator=(const SceneHost&) = delete;

    // Loads the song's scene and lets its first frames run; the scene, or null.
    Engine::Scene* Load() {
        runtime.Scenes().LoadSceneAsync(kGameplaySceneName);
        for (int i = 0; i < 10; ++i) runtime.RunFrame(1.0 / 60);
        return runtime.Scenes().ActiveScene();
    }

    QuietLog quiet;
    Engine::Runtime runtime;
    std::shared_ptr<GameplayAssets> assets = GameplayAssets::Create();
};

// Loading the scene twice in a row (a replay) initialises the content loader once for each load, and each
// load's installation waits for its own content.
TEST(GameplayScene, EveryLoadInstallsAfreshAndWaitsForItsContent) {
    SceneHost host;
    auto& assets = host.assets;
    for (int load = 1; load <= 2; ++load) {
        const Engine::Scene* scene = host.Load();
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(scene->Name(), "GamePlay");
        EXPECT_EQ(assets->contentLoader->InitCount(), load);
        EXPECT_TRUE(assets->contentLoader->IsContentInited());
        EXPECT_FALSE(assets->contentLoader->IsDone());
    }
}

// The song's own source does not go through the mixer: the music switch silences it for every run.
TEST(GameplayScene, TheMusicSwitchSilencesTheSong) {
    struct Settings final : IPlayerSettings {
        bool music = false;
        Engine::Event<bool> changed;
        bool IsMusicEnabled() const override { return music; }
        bool IsVibrationEnabled() const override { return true; }
        void SetActiveMusic(bool on) override { music = on; }
        void SetActiveVibration(bool) override {}
        Engine::Event<bool>& OnMusicSettingChanged() override { return changed; }
    } settings;
    IPlayerSettings::SetCurrent(&settings);
    {
        SceneHost host;
        for (bool music : {false, true}) {
            settings.music = music;
            const auto* source = host.Load()->Find("RhythmInstaller")->GetComponent<Engine::AudioSource>();
            ASSERT_NE(source, nullptr);
            EXPECT_EQ(source->Mute(), !music);
        }
    }
    IPlayerSettings::SetCurrent(nullptr);
}

// The board is laid out in world units and the in-song screen in canvas units: on every screen shape the screen's
// pause control must lie on the board's pause disc, at its size, and the board's background must fill the width.
TEST(GameplayScene, ThePauseControlLiesOnTheBoardsDiscOnEveryScreenShape) {
    const glm::vec2 before = Engine::Canvas::RenderSize();
    for (const glm::vec2 size : {glm::vec2(1080, 1920), glm::vec2(768, 1024), glm::vec2(1080, 2340)}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        Engine::Canvas::SetRenderSize(size);
        {
            SceneHost host;
            Engine::Scene* scene = host.Load();
            ASSERT_NE(scene, nullptr);
            Engine::GameObject* disc = scene->Find("ThemeBoard/ThemeBoard/PauseButton");
            Engine::GameObject* background = scene->Find("ThemeBoard/ThemeBoard/Background");
            Engine::GameObject* hud = host.runtime.Scenes().Persistent().Find("InSongHud");
            Engine::GameObject* control = hud ? hud->Find("Pause") : nullptr;
            ASSERT_TRUE(disc && background && control);

            // World to pixels: the camera shows ten units high about the origin; pixels start at the bottom left.
            const float perUnit = size.y / 10;
            const glm::vec3 at = disc->GetTransform().Position();
            const glm::vec2 discCentre = size / 2.f + glm::vec2(at) * perUnit;
            // A picture's world width: its sprite's own size under its object's scale.
            auto worldWidth = [](Engine::GameObject& o) {
                return o.GetComponent<Engine::SpriteRenderer>()->GetSprite().WorldSize().x *
                       o.GetTransform().LossyScale().x;
            };
            const float discDiameter = worldWidth(*disc) * perUnit;

            auto& canvas = *hud->GetComponent<Engine::Canvas>();
            canvas.UpdateLayout();
            const glm::vec4 rect = control->GetTransform().Rect()->rect;
            const glm::mat4 toPixels = canvas.ObjectToPixels(control->GetTransform());
            const glm::vec2 low(toPixels * glm::vec4(rect.x, rect.y, 0, 1));
            const glm::vec2 high(toPixels * glm::vec4(rect.x + rect.z, rect.y + rect.w, 0, 1));
            EXPECT_NEAR(discCentre.x, (low.x + high.x) / 2, 2);
            EXPECT_NEAR(discCentre.y, (low.y + high.y) / 2, 2);
            EXPECT_NEAR(discDiameter, high.x - low.x, 0.03f * discDiameter);
            EXPECT_GE(worldWidth(*background) * perUnit + 1, size.x);
        }
    }
    Engine::Canvas::SetRenderSize(before);
}

// The frame is drawn for the reference screen and widened or narrowed by its resizer once the alignment module has
// measured the screen, so that on every shape it keeps its lanes and their tiles inside it; its lights follow it.
// In duet it is one frame around each figure's lanes, and the duet ratio spreads them as far as it spreads the lanes.
TEST(GameplayScene, TheFrameKeepsItsLanesInsideOnEveryScreenShapeAndInDuetSpreadsWithThem) {
    const glm::vec2 before = Engine::Canvas::RenderSize();
    // The duet ratio of the process's remote configuration, given back as it was however the test ends.
    struct DuetRatio {
        explicit DuetRatio(float value) {
            if (!had) FirebaseConfig::SetInstance(std::make_shared<FirebaseConfig>());
            ratio = &FirebaseConfig::Instance()->Data().GameBiggerConfigDual.frameDisRatio;
            before = std::exchange(*ratio, value);
        }
        ~DuetRatio() {
            *ratio = before;
            if (!had) FirebaseConfig::ResetInstance();
        }
        DuetRatio(const DuetRatio&) = delete;
        DuetRatio& operator=(const DuetRatio&) = delete;
        bool had = FirebaseConfig::Instance() != nullptr;
        float* ratio = nullptr;
        float before = 1;
    } duetRatio(1.5f);
    for (const GameMode mode : {GameMode::Single, GameMode::Duet}) {
        for (const glm::vec2 size : {glm::vec2(1080, 1920), glm::vec2(768, 1024), glm::vec2(1080, 2340)}) {
            const bool duet = mode == GameMode::Duet;
            SCOPED_TRACE(testing::Message() << size.x << "x" << size.y << (duet ? " duet" : " single"));
            Engine::Canvas::SetRenderSize(size);
            SceneHost host;
            auto& assets = host.assets;
            if (duet) ASSERT_NE(assets->flow->PlaySong(std::make_shared<Testing::FakeSong>("", false), mode), nullptr);
            Engine::Scene* scene = host.Load();
            ASSERT_NE(scene, nullptr);
            assets->contentLoader
                ->SetContentData(nullptr, R"({"BPM":120,"notes":[{"timeAppear":1.0,"block":0}]})", nullptr,
                                 assets->contentLoader->InitCount() - 1)
                .Forget();
            for (int i = 0; i < 10; ++i) host.runtime.RunFrame(1.0 / 60);

            const float f = (size.x / size.y) / (9.f / 16);
            const float tileHalf = BoardGeometry::Shared().tileWidth * 1.2f * f / 2;
            // Each piece's world span across, its lane group's outer lanes, and the group's shift by the ratio.
            struct Piece {
                const char* path;
                const MapSetting* lanes;
            };
            const GameModeConfig& layout = *assets->modeConfig;
            std::vector<Piece> pieces;
            if (duet)
                pieces = {{"ThemeBoard/ThemeBoard/DuetFrames/FrameLeft", &layout.leftMapSetting},
                          {"ThemeBoard/ThemeBoard/DuetFrames/FrameRight", &layout.rightMapSetting}};
            else
                pieces = {{"ThemeBoard/ThemeBoard", &layout.singleMapSetting}};
            for (const Piece& piece : pieces) {
                SCOPED_TRACE(piece.path);
                Engine::GameObject* holder = scene->Find(piece.path);
                ASSERT_NE(holder, nullptr);
                Engine::GameObject* frame = holder->Find("Frame");
                ASSERT_NE(frame, nullptr);
                const auto* picture = frame->GetComponent<Engine::SpriteRenderer>();
                const float width = picture->Size().x, x = frame->GetTransform().Position().x;
                const float expected = duet ? (4.4f * f - 0.2f * f) / 2 : 4.4f * f;
                EXPECT_NEAR(width, expected, 1e-3f);
                // Drawn for the reference screen, and widened by its resizer.
                const auto* resizer = frame->GetComponent<SpriteSizeByResolution>();
                ASSERT_NE(resizer, nullptr);
                EXPECT_TRUE(resizer->Executed());
                EXPECT_NEAR(resizer->GetOriginalSize().x, expected / f, 1e-3f);
                const std::vector<float> lanes = piece.lanes->GetLanes();
                ASSERT_FALSE(lanes.empty());
                EXPECT_LT(x - width / 2, lanes.front() - tileHalf);
                EXPECT_GT(x + width / 2, lanes.back() + tileHalf);
                // The lights keep to the frame: the lane 6 light as wide, the lane 7 one a little wider.
                const auto* light = holder->Find("FrameLight")->GetComponent<Engine::SpriteRenderer>();
                const auto* duetLight = holder->Find("FrameLightDuet")->GetComponent<Engine::SpriteRenderer>();
                EXPECT_NEAR(light->Size().x, width, 1e-3f);
                EXPECT_NEAR(duetLight->Size().x - width, 0.02f * expected / f, 1e-3f);
                if (duet) {
                    // Spread as far as the lanes: the ratio's half shift of the mode's base distance.
                    const float shift = 0.5f * 0.5f * layout._duetFrameDistanceBase;
                    const float side = piece.lanes == &layout.leftMapSetting ? -1.f : 1.f;
                    EXPECT_NEAR(piece.lanes->_offset, side * shift, 1e-6f);
                    EXPECT_NEAR(x, side * (4.4f * f + 0.2f * f) / 4 + piece.lanes->_offset, 1e-4f);
                }
            }
            if (!duet) EXPECT_EQ(scene->Find("ThemeBoard/ThemeBoard/DuetFrames"), nullptr);
        }
    }
    Engine::Canvas::SetRenderSize(before);
}

// Tiles count their drawing order down by one for every tile shown, so late in a long song it is far below zero:
// the board's own pictures must still draw under any tile, and its score row and celebration over every tile.
TEST(GameplayScene, TheBoardDrawsUnderEveryTileAndItsScoreRowOver) {
    SceneHost host;
    Engine::Scene* scene = host.Load();
    ASSERT_NE(scene, nullptr);
    Engine::GameObject* board = scene->Find("ThemeBoard/ThemeBoard");
    ASSERT_NE(board, nullptr);
    // The board's parts that stay over the tiles, by the name of the part or of one of its parents.
    auto over = [](const Engine::GameObject& part) {
        for (const Engine::GameObject* o = &part; o; o = o->Parent())
            for (const char* name : {"ScoreBG", "PauseButton", "AllClear", "PerfectClear"})
                if (o->Name() == name) return true;
        return false;
    };
    // Sorting layer first, then order: the lowest and the highest key a tile part can have.
    auto key = [](const Engine::Renderable& r) { return std::pair(r.SortingLayer(), r.SortingOrder()); };
    const auto tileLow = std::pair(BoardSorting::Tile, std::numeric_limits<int>::min());
    const auto tileHigh = std::pair(BoardSorting::TileMarker, std::numeric_limits<int>::max());
    std::vector<Engine::Renderable*> parts;
    board->GetComponentsInChildren<Engine::Renderable>(parts, true);
    int above = 0;
    for (Engine::Renderable* part : parts) {
        SCOPED_TRACE(part->GetGameObject().Name());
        if (over(part->GetGameObject())) {
            EXPECT_GT(key(*part), tileHigh);
            ++above;
        } else {
            EXPECT_LT(key(*part), tileLow);
        }
    }
    // The panel, the disc and three parts of each celebration; the rest is many more.
    EXPECT_GE(above, 8);
    EXPECT_GT(parts.size(), 20u);
}

// The revive offer lifts the figures above the screens: their layer is drawn by an overlay of the main camera that
// comes after the screen layer, and by nothing else.
TEST(GameplayScene, WhatIsLiftedAboveTheScreensIsDrawnAfterTheScreenLayer) {
    SceneHost host;
    auto& ui = host.runtime.Scenes().Persistent().CreateObject("UICamera").AddComponent<Engine::Camera>();
    Engine::Scene* scene = host.Load();
    ASSERT_NE(scene, nullptr);
    Engine::GameObject* object = scene->Find("Main Camera");
    ASSERT_NE(object, nullptr);
    Engine::Camera& main = *object->GetComponent<Engine::Camera>();
    StackScreenLayerOn(main);
    StackScreenLayerOn(main);  // once only, whenever the scene comes back on top

    const int lifted = PlayerView::OverScreensLayer();
    EXPECT_FALSE(main.Sees(lifted));
    EXPECT_TRUE(main.Sees(0));
    const auto& stack = main.Stack();
    ASSERT_EQ(stack.size(), 2u);
    EXPECT_EQ(stack[0], &ui);
    EXPECT_TRUE(stack[1]->Sees(lifted));
    EXPECT_FALSE(stack[1]->Sees(0));
    EXPECT_EQ(stack[1]->RenderType(), Engine::CameraRenderType::Overlay);
    EXPECT_EQ(stack[1]->OrthographicSize(), main.OrthographicSize());
}

// A decoded song is tens of MiB: once its result is on the way it must not wait for the scene to go, which
// happens only after the next song has been decoded beside it. Its length stays, for the run's progress.
TEST(GameplayScene, TheFinishedSongsMusicGoesWhenItsResultIsShown) {
    SceneHost host;
    auto& runtime = host.runtime;
    auto& assets = host.assets;
    Engine::Scene* scene = host.Load();
    ASSERT_NE(scene, nullptr);
    auto clip =
        std::make_shared<const Engine::AudioClip>("song", 48000, std::vector<float>(std::size_t{48000} * 2 * 4, 0.f));
    std::weak_ptr<const Engine::AudioClip> held = clip;
    assets->contentLoader
        ->SetContentData(std::move(clip), R"({"BPM":120,"notes":[{"timeAppear":1.0,"block":0}]})", nullptr,
                         assets->contentLoader->InitCount() - 1)
        .Forget();
    for (int i = 0; i < 10 && !assets->contentLoader->IsDone(); ++i) runtime.RunFrame(1.0 / 60);
    ASSERT_TRUE(assets->contentLoader->IsDone());
    auto* installer = scene->Find("RhythmInstaller");
    auto* music = installer->GetComponent<RhythmTile::Module::AudioRhythmModule>()->AudioSource();
    ASSERT_NE(music, nullptr);
    EXPECT_FALSE(held.expired());
    EXPECT_FLOAT_EQ(music->ClipLength(), 4);

    assets->flow->GotoResultScreen(std::make_shared<GameResultContext>(SongStatsData{}, SongStatsData{}, false, true))
        .Forget();
    runtime.RunFrame(1.0 / 60);
    EXPECT_TRUE(held.expired()) << "the clip is still held";
    EXPECT_EQ(installer->GetComponent<Engine::AudioSource>()->Clip(), nullptr);
    EXPECT_FLOAT_EQ(music->ClipLength(), 4);
}

using FigureLine = Testing::HostTest;

// The figures and the track's centroid both follow the one figure line of the board's tuning: moved off the
// shipped value, the installed song meets its tiles where the figures stand.
TEST_F(FigureLine, AChangedFigureLineMovesTheFiguresAndTheTracksCentroidOntoIt) {
    GameHost host(DriverOptions(), GameHost::Mode::Offscreen);
    std::string error;
    ASSERT_TRUE(host.Start(error)) << error;
    constexpr float kLine = -1.5f;
    ASSERT_NE(host.Gameplay()->geometry.figureLineY, kLine);
    host.Gameplay()->geometry.figureLineY = kLine;
    ASSERT_TRUE(RunUntil(host, [&] { return SongReady(host, 1); }, 60));
    Engine::Scene& scene = *host.Runtime().Scenes().ActiveScene();
    const auto* installer = scene.FindObjectOfType<RhythmTile::Core::RhythmInstaller>();
    ASSERT_TRUE(installer && installer->GetRhythmCore());
    EXPECT_NEAR(installer->GetRhythmCore()->Config().coner.RhythmCentroidPoint(), kLine, 1e-4);
    std::vector<PlayerController*> figures;
    scene.Find("Board")->GetComponentsInChildren<PlayerController>(figures, true);
    ASSERT_EQ(figures.size(), 2u);
    const auto* mode = scene.FindObjectOfType<GameModeControlModule>();
    ASSERT_NE(mode, nullptr);
    for (const PlayerController* figure : figures) {
        EXPECT_NEAR(figure->GetTransform().Position().y, kLine, 1e-4) << figure->GetGameObject().Name();
        EXPECT_EQ(figure->GetTransform().Parent(), &mode->_playerGroup->GetTransform()) << "the group the mode moves";
    }
}

}  // namespace
}  // namespace Cadenzo

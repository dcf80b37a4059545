#include "app/game_host.h"
#include "app/gameplay_scene.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/graphics/camera.h"
#include "engine/platform/app_events.h"
#include "engine/platform/device.h"
#include "engine/scene/game_object.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "game/catalogue/song_data_config_asset.h"
#include "game/flow/catalogue_song.h"
#include "game/flow/core_loop_context_flow.h"
#include "game/flow/ui_camera_stack.h"
#include "game/gameplay/start_hint.h"
#include "game/gameplay/ui_gameplay_module.h"
#include "game/navigation/game_ui_manager.h"
#include "game/navigation/ui_view_name.h"
#include "kit/views/ui_view_adapter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <string>

namespace Cadenzo {
namespace {

std::size_t CountObjects(const Engine::GameObject& object) {
    std::size_t n = 1;
    for (const auto& child : object.Children()) n += CountObjects(*child);
    return n;
}

std::size_t CountObjects(const Engine::Scene& scene) {
    std::size_t n = 0;
    for (const auto& root : scene.Roots()) n += CountObjects(*root);
    return n;
}

std::set<std::string> ShownViews() {
    std::set<std::string> shown;
    if (auto* router = GameUIManager::Instance())
        for (const auto& adapter : router->ViewAdapters())
            if (adapter->IsShowing()) shown.insert(adapter->AssetIdentifier());
    return shown;
}

bool FullyShown(std::string_view view) {
    if (auto* router = GameUIManager::Instance())
        for (const auto& adapter : router->ViewAdapters())
            if (adapter->AssetIdentifier() == view)
                return adapter->View() && adapter->ViewStatus() == Toolkit::UIView::ViewState::Showed;
    return false;
}

class HomeSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        _dataDir = std::filesystem::temp_directory_path() /
                   ("cadenzo_home_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(_dataDir);
        Engine::Device::Reset();
        Engine::AppEvents::Reset();
        _previousSink = Engine::Log::SetSink([](Engine::LogLevel, std::string_view) {});
    }
    void TearDown() override {
        Engine::Log::SetSink(std::move(_previousSink));
        Engine::Log::SetEnabled(true);
        Engine::Clock::SetSource(nullptr);
        Engine::Device::Reset();
        Engine::AppEvents::Reset();
        std::filesystem::remove_all(_dataDir);
    }
    Options DriverOptions() const {
        Options o;
        o.dataDir = _dataDir.string();
        o.now = Engine::DateTime::ParseIso8601("2026-03-01T09:30:00Z");
        o.seed = 42;
        return o;
    }
    /// Runs frames until `done`, at most `seconds` of game time.
    static bool RunUntil(GameHost& host, const std::function<bool()>& done, double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60) {
            if (done()) return true;
            if (!host.RunFrame(1.0 / 60)) return false;
        }
        return done();
    }
    static bool InScene(GameHost& host, const char* name) {
        const Engine::Scene* active = host.Runtime().Scenes().ActiveScene();
        return active && active->Name() == name;
    }
    /// The run is in place, its loading screen gone: it waits for the player's first drag, or shows a card.
    static bool SongReady(GameHost& host, int loads) {
        if (!InScene(host, kGameplaySceneName) || host.Gameplay()->flow->LoadCount() != loads) return false;
        const std::set<std::string> shown = ShownViews();
        if (shown.contains(std::string(UIViewName::Loading))) return false;
        const StartHint* hint = host.Runtime().Scenes().ActiveScene()->FindObjectOfType<StartHint>();
        return (hint && hint->TakesDrag()) || shown.contains(std::string(UIViewName::UITutorialPopup));
    }

    std::filesystem::path _dataDir;
    std::function<void(Engine::LogLevel, std::string_view)> _previousSink;
};

// Song, home, another song, home, ...: each time home is the Home tab under both bars, the song's scene, its
// in-song screen and whatever the song had opened are gone, and nothing piles up from one round to the next (the
// screens are made at their first show and kept, so the count is taken once each has been shown).
TEST_F(HomeSceneTest, EveryWayHomeTearsTheSongDownAndOpensTheTabsUnderTheirBars) {
    GameHost host(DriverOptions(), GameHost::Mode::Offscreen);
    std::string error;
    ASSERT_TRUE(host.Start(error)) << error;
    CoreLoopContextFlow& flow = *host.Gameplay()->flow;
    // A first launch goes straight into the tutorial song.
    ASSERT_TRUE(RunUntil(host, [&] { return SongReady(host, 1); }, 60));
    const SongConfig* song = SongDataConfigAsset::Instance()->AllSongConfigs().front();

    std::size_t objectsAtHome = 0, canvasesAtHome = 0;
    for (int round = 1; round <= 4; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        flow.GotoHome().Forget();
        ASSERT_TRUE(RunUntil(
            host,
            [&] {
                return InScene(host, kHomeSceneName) && FullyShown(UIViewName::UISonglist) &&
                       FullyShown(UIViewName::UITopBar) && FullyShown(UIViewName::UIBottomBar);
            },
            30));
        host.RunFrame(1.0 / 60);
        EXPECT_EQ(nullptr, host.Runtime().Scenes().GetScene(kGameplaySceneName));
        EXPECT_EQ(nullptr, host.Runtime().Scenes().Persistent().Find("InSongHud"));
        const std::set<std::string> home = {std::string(UIViewName::UIMainBackground),
                                            std::string(UIViewName::UISonglist), std::string(UIViewName::UITopBar),
                                            std::string(UIViewName::UIBottomBar)};
        EXPECT_EQ(home, ShownViews());

        // The screen layer draws over the home scene's camera, once.
        Engine::Camera* ui = ScreenLayerCamera();
        Engine::GameObject* main = host.Runtime().Scenes().ActiveScene()->Find("Main Camera");
        ASSERT_NE(nullptr, ui);
        ASSERT_NE(nullptr, main);
        const auto& stack = main->GetComponent<Engine::Camera>()->Stack();
        EXPECT_EQ(1, std::count(stack.begin(), stack.end(), ui));
        EXPECT_EQ(Engine::CameraRenderType::Overlay, ui->RenderType());

        const std::size_t objects = CountObjects(host.Runtime().Scenes().Persistent());
        const std::size_t canvases = Engine::Canvas::All().size();
        if (round == 2) {
            objectsAtHome = objects;
            canvasesAtHome = canvases;
        } else if (round > 2) {
            EXPECT_EQ(objectsAtHome, objects);
            EXPECT_EQ(canvasesAtHome, canvases);
        }

        flow.PlaySong(CatalogueSong::Of(song), GameMode::Single);
        ASSERT_TRUE(RunUntil(host, [&] { return SongReady(host, round + 1); }, 30));
        // Long enough for the run's own prompts to open: going home closes them.
        for (int i = 0; i < 30; ++i) host.RunFrame(1.0 / 60);
        EXPECT_EQ(nullptr, host.Runtime().Scenes().GetScene(kHomeSceneName));
        EXPECT_EQ(Engine::CameraRenderType::Overlay, ui->RenderType()) << "the run draws the screens over its board";
    }
}

}  // namespace
}  // namespace Cadenzo

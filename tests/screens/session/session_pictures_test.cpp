// Pictures of the screens around a song at a small and a tall phone size, each in its main states, for a person
// to compare with the house look. They land in the build folder under pictures/.

#include "engine/graphics/camera.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/texture.h"
#include "engine/net/http.h"
#include "engine/platform/paths.h"
#include "engine/platform/window.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "game/catalogue/song_data_config_asset.h"
#include "game/flow/core_loop_context_flow.h"
#include "game/gameplay/content_loader_module.h"
#include "game/player/feature_level.h"
#include "game/player/user_data_api.h"
#include "game/player/user_data_profile.h"
#include "game/style/palette.h"
#include "kit/web/web_media.h"
#include "screens/screen_fixture.h"
#include "screens/session/session_fixture.h"
#include "screens/session/ui_game_result.h"
#include "screens/session/ui_pause.h"
#include "screens/session/ui_revive.h"
#include "screens/session/ui_touch_sensitivity2.h"
#include "screens/session/ui_tutorial_popup.h"
#include "screens/song_list/song_item_view.h"

#include <filesystem>

#include <gtest/gtest.h>
#include <unistd.h>

namespace Cadenzo {
namespace {

Engine::Window* SharedWindow() {
    static std::string error;
    static Engine::Window* window =
        Engine::Window::Create({.width = 270, .height = 480, .hidden = true}, error).release();
    return window;
}

struct SessionPictures : Testing::ScreenFixture {
    // One folder per test and process: the picture tests run side by side.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("session_pictures_" + std::to_string(::getpid()) + "_" +
                                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::unique_ptr<Engine::Renderer> renderer;
    std::shared_ptr<CoreLoopContextFlow> flow;

    void Open(glm::ivec2 size) {
        std::filesystem::remove_all(folder);
        Engine::Paths::Configure({.assetRoot = {}, .assetOverride = {}, .dataDir = folder});
        UserDataAPI::Instance().Init();
        renderer = std::make_unique<Engine::Renderer>(runtime, *SharedWindow(), size);
        Start({{"UIRevive", &BuildUIRevive},
               {"UIPause", &BuildUIPause},
               {"UIGameResult", &BuildUIGameResult},
               {"UITutorialPopup", &UITutorialPopup::BuildUITutorialPopup},
               {"UITouchSensitivity2", &BuildUITouchSensitivity2},
               {"UIConfirmTouchSencivity", &BuildUIConfirmTouchSencivity}},
              {"UIGameResult"});
        Engine::Canvas::SetRenderSize(glm::vec2(size));
        // The views live in the scene that outlasts scene changes; their camera goes with them.
        auto& cameraObject = runtime.Scenes().Persistent().CreateObject("UICamera");
        cameraObject.GetTransform().SetLocalPosition({size.x / 2.f, size.y / 2.f, -10});
        auto& camera = cameraObject.AddComponent<Engine::Camera>();
        camera.SetOrthographicSize(size.y / 2.f);
        camera.SetBackground(Style::Ink);
        router->SetUICamera(Engine::Handle<Engine::Camera>(camera));
        runtime.Scenes().Persistent().CreateObject("EventSystem").AddComponent<Engine::EventSystem>();
        // Covers decode as the game decodes them.
        CoreKit::Webloader2::MediaDecoders::SetImageDecoder([](std::span<const std::uint8_t> bytes) {
            std::string problem;
            return Engine::Texture::Decode(bytes, problem);
        });
        // The shipped song table, as the game reads it offline.
        auto catalogue = FetchCatalogue(Testing::kShippedCatalogue);
        SongDataConfigAsset::SetInstance(catalogue);
        flow = std::make_shared<CoreLoopContextFlow>(std::make_shared<ContentLoaderModule>(), "GamePlay", "Home");
        CoreLoopContextFlow::SetInstance(flow);
    }
    void TearDown() override {
        ScreenFixture::TearDown();
        // As the game does when it quits: covers still on their way end as cancelled instead of waiting forever.
        Engine::Http::Shutdown();
        CoreKit::Webloader2::MediaDecoders::SetImageDecoder(nullptr);
        CoreLoopContextFlow::ResetInstance();
        SongDataConfigAsset::ResetInstance();
        flow.reset();
        UserDataAPI::ResetForTests();
        Engine::Paths::Configure({});
        runtime.Shutdown();
        renderer.reset();
        std::filesystem::remove_all(folder);
    }
    void Shot(const std::string& name, glm::ivec2 size) {
        std::string error;
        std::filesystem::create_directories("pictures");
        const std::string file =
            "pictures/session_" + name + "_" + std::to_string(size.x) + "x" + std::to_string(size.y) + ".png";
        ASSERT_TRUE(renderer->Screenshot(file, error)) << error;
    }
    void Hide(const std::string& view) {
        AdapterOf(view).View()->Hide();
        Frames(40);
    }
    /// The run the result screen shows: a song of the test's own, with its counts, score and stars.
    void PlayRun() {
        Testing::FillSampleRun(*flow->PlaySong(std::make_shared<Testing::RunSong>()));
        Frames(2);
    }
    void ShowResult() {
        router->GoToScreen("UIGameResult",
                           {std::make_shared<GameResultContext>(SongStatsData{false, 3, 1, 68940},
                                                                SongStatsData{false, 1, 0, 10}, true, true)});
        Frames(2);
    }
    /// Waits in real time (the pictures are read off the main thread) for the first row's cover.
    bool FirstCoverShown() {
        const Engine::RecyclingList* list = ViewOf<UIGameResult>("UIGameResult").recommendedList.Get();
        if (!list || list->ActiveCells().empty()) return false;
        const Engine::GameObject* cell = list->ActiveCells().begin()->second.Get();
        const SongItemView* item = cell ? cell->GetComponent<SongItemView>() : nullptr;
        if (!item || !item->cover) return false;
        const Engine::Image& cover = *item->cover;
        RunUntil([&] { return cover.GetGameObject().ActiveInHierarchy(); }, 2000);
        return cover.GetGameObject().ActiveInHierarchy() && cover.Sprite().has_value();
    }
    void Run(glm::ivec2 size) {
        Open(size);
        UserDataProfile& profile = UserDataAPI::Static()->Profile();
        profile.AddFeature(FeatureLevel::Coin);
        profile.AddGold(10);
        ReviveAnswer none = [](const ReviveResult&) {};
        router->PushView("UIRevive", {none, 3});
        Seconds(1.5);
        Shot("revive_coin", size);
        Hide("UIRevive");
        router->PushView("UIRevive", {none, 30});
        Seconds(3.5);
        Shot("revive_coin_ad", size);
        Hide("UIRevive");

        router->PushView("UIPause");
        Frames(40);
        Shot("pause", size);
        Hide("UIPause");

        router->PushView("UITouchSensitivity2");
        Seconds(2.5);
        Shot("touch_sensitivity", size);
        Hide("UITouchSensitivity2");
        router->PushView("UIConfirmTouchSencivity");
        Frames(40);
        Shot("confirm_touch_sensitivity", size);
        Hide("UIConfirmTouchSencivity");

        for (auto [type, name] : {std::pair{UITutorialPopup::TutorialType::Normal, "tutorial_normal"},
                                  std::pair{UITutorialPopup::TutorialType::Long, "tutorial_long"},
                                  std::pair{UITutorialPopup::TutorialType::ZigZag, "tutorial_zigzag"},
                                  std::pair{UITutorialPopup::TutorialType::Swipe, "tutorial_swipe"}}) {
            router->PushView("UITutorialPopup", {UITutorialPopup::TutorialList{type}});
            Seconds(0.9);
            Shot(name, size);
            Hide("UITutorialPopup");
        }

        PlayRun();
        ShowResult();
        EXPECT_TRUE(FirstCoverShown());
        Seconds(4);
        Shot("result", size);
    }
};

TEST_F(SessionPictures, Small) { Run({540, 960}); }
TEST_F(SessionPictures, Tall) { Run({1080, 2340}); }
TEST_F(SessionPictures, Wide) { Run({1440, 1920}); }

TEST_F(SessionPictures, AResultHiddenWithItsCoversOnTheirWayIsDestroyedAndTheLateCoversTouchNothing) {
    Open({540, 960});
    PlayRun();
    ShowResult();
    // The cells ask for their covers once they have stood still for a moment.
    Seconds(SongItemView::kCoverDelay + 0.1);
    ASSERT_GT(Engine::Http::OpenRequestCount(), 0) << "the covers are read off the main thread";
    AdapterOf("UIGameResult").View()->Hide();
    Frames(40);
    EXPECT_EQ(AdapterOf("UIGameResult").View(), nullptr);
    // The next show joins the loads still open; their answers reach only the new screen's rows.
    ShowResult();
    EXPECT_TRUE(FirstCoverShown()) << "each row shows its song's own picture, not the default cover";
}

}  // namespace
}  // namespace Cadenzo

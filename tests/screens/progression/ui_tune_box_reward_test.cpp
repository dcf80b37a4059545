// The third tune-box ad of a day over a real catalogue: the song is given before the gift opens, and playing it
// leaves the close action alone.

#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "game/catalogue/table_fixture.h"
#include "game/navigation/game_ui_manager.h"
#include "game/player/user_data_api.h"
#include "game/player/user_data_profile.h"
#include "game/progression/song_data.h"
#include "kit/views/resource_asset_loader_object.h"
#include "kit/views/ui_view_adapter.h"
#include "kit/views/view_template_registry.h"
#include "screens/progression/ui_tune_box_ad.h"

#include <gtest/gtest.h>

namespace Cadenzo {
namespace {

// Drives the tune-box ad view through a real router over a catalogue of one song and looks at its
// reward twice: just after the push, when the song is already owned, and four seconds later, when
// the song panel is up. SetUp needs its order: user data reset, catalogue installed, router
// configured while inactive, then switched on. User data and the session starter are static state
// that would outlive a test, so TearDown clears both.
struct TuneBoxReward : ::testing::Test {
    Testing::OfflineTables tables;
    Testing::Frames frames;
    std::optional<Testing::InstalledCatalogue> catalogue;
    GameUIManager* router = nullptr;

    void SetUp() override {
        UserDataAPI::ResetForTests();
        // One row with id 1 and unlock type "ad": with a single song in the table, the checks can
        // name the reward by id and title.
        catalogue.emplace(
            tables, frames,
            "songId\tsongName\tauthor\tmidiUrl\tmp3Url\tunlockType\n1\tPaper Lanterns\tKite Radio\tc\ta\tad\n");
        Engine::Scene& scene = frames.StartScene();
        Engine::Canvas::SetRenderSize({1080, 1920});
        auto& root = scene.CreateObject("Router");
        // The object stays inactive until the adapter and the default layer are set, so the router
        // finds both in place when it is switched on.
        root.SetActive(false);
        router = &root.AddComponent<GameUIManager>();
        auto registry = std::make_shared<Toolkit::UIView::ViewTemplateRegistry>();
        registry->Register("UITuneBoxAd", &BuildUITuneBoxAd);
        router->AddViewAdapter("UITuneBoxAd",
                               std::make_shared<Toolkit::UIView::ResourceAssetLoaderObject>("", registry),
                               Toolkit::UIView::HideJobState::Destroy);
        router->SetDefaultLayerSetting({0, 10});
        root.SetActive(true);
        frames.Frame();
    }
    void TearDown() override {
        SongData::SetSessionStarter(nullptr);
        if (router) Engine::Destroy(&router->GetGameObject());
        // A frame runs between destroying the router and resetting the user data, so the view is
        // not left running over a profile that has been reset.
        frames.Frame();
        UserDataAPI::ResetForTests();
    }
    // Counts 60 frames to a second and cuts off the fraction: 4 gives 240 frames.
    void Seconds(double s) {
        for (int i = 0; i < int(s * 60); ++i) frames.Frame();
    }
    // The fixture registers a single adapter, so the front one is this view; call it after a push,
    // because the cast result is dereferenced unchecked.
    UITuneBoxAd& View() { return *dynamic_cast<UITuneBoxAd*>(router->ViewAdapters().front()->View()); }
};

TEST_F(TuneBoxReward, TheThirdAdGivesASongBeforeTheGiftOpensAndPlayingItSkipsTheCloseAction) {
    int closed = 0;
    std::vector<std::pair<std::string, std::string>> started;
    SongData::SetSessionStarter([&](const SongConfig& song, GameMode mode, const SongPlayRequest& request) {
        EXPECT_EQ(mode, GameMode::Single);
        started.emplace_back(song.songId, request.placement);
        EXPECT_EQ(request.order, -1) << "the reward song comes from no list";
        return true;
    });
    // The lambda is wrapped so that the argument holds a std::function<void()> and not the
    // lambda's own type.
    router->PushView("UITuneBoxAd", {0, std::function<void()>([&] { ++closed; })});
    frames.Frame();
    frames.Frame();
    UserDataProfile& profile = UserDataProfile::Instance();
    ASSERT_NE(View().SongReward(), nullptr);
    EXPECT_TRUE(profile.IsBoughtSong("1", GameMode::Single));
    EXPECT_FALSE(profile.IsBoughtSong("1", GameMode::Duet));
    EXPECT_EQ(profile.GetTuneBoxAdData().rewardClaimedInDay, 1);
    EXPECT_FALSE(View()._goSongReward->ActiveSelf());

    Seconds(4);
    ASSERT_TRUE(View()._goSongReward->ActiveSelf());
    EXPECT_EQ(View()._textSongName->Text(), "Paper Lanterns");
    View().PlaySongReward();
    View().PlaySongReward();  // a second tap starts nothing more
    EXPECT_EQ(started, (std::vector<std::pair<std::string, std::string>>{{"1", "tunebox"}}));
    EXPECT_EQ(closed, 0);
}

}  // namespace
}  // namespace Cadenzo

#include "screens/song_list/song_item_view.h"
#include "engine/platform/paths.h"
#include "engine/platform/test_folder.h"
#include "engine/scene/game_object.h"
#include "engine/ui/ui_fixture.h"
#include "game/analytics/analytic_btn_ad_show.h"
#include "game/catalogue/song_config.h"
#include "game/player/user_data_api.h"
#include "game/player/user_data_profile.h"

#include <cmath>

namespace Cadenzo {
namespace {

SongConfig Song(std::string unlockType) {
    SongConfig song;
    song.songId = "s-" + unlockType;
    song.songName = "Tidal Glass";
    song.author = "The Low Orbits";
    song.unlockType = std::move(unlockType);
    song.unlockValue = 300;
    song.OnRecordDeserialize();
    return song;
}

struct CellFixture : Engine::UiFixture {
    Engine::Testing::TestFolder folder;

    void SetUp() override {
        Engine::Paths::Configure({.assetRoot = {}, .assetOverride = {}, .dataDir = folder / "data"});
        UserDataAPI::ResetForTests();
        UiFixture::SetUp();
    }
    void TearDown() override {
        UiFixture::TearDown();
        UserDataAPI::ResetForTests();
        Engine::Paths::Configure({});
    }
    void Seconds(double s) {
        for (int i = 0; i < int(std::lround(s * 60)); ++i) Step();
    }
};

// A song cell's rewarded-video button counts as seen after two seconds in full view, and only while it offers a
// video to a player without skip-it items; the cell's list is its ad position.
TEST_F(CellFixture, ASongCellsVideoButtonCountsAsSeenOnlyWhileItOffersAVideo) {
    const struct {
        const char* name;
        const char* lock;
        int skipits;
        bool seen;
    } cases[] = {
        {"ad lock", "ad", 0, true},
        {"ad lock, the player has a skip-it item", "ad", 1, false},
        {"coins", "gold", 0, false},
        {"free", "", 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UserDataAPI::ResetForTests();
        if (c.skipits) UserDataProfile::Instance().AddSkipit(c.skipits);
        const SongConfig song = Song(c.lock);

        Engine::GameObject& songCell = BuildSongItemView(canvas->GetGameObject());
        songCell.SetActive(true);
        auto& item = *songCell.GetComponent<SongItemView>();
        item.SetData(song, GameMode::Single, "result", false);
        canvas->UpdateLayout();

        Seconds(1.9);
        EXPECT_FALSE(item.analyticBtnAdShow->IsTracked());
        Seconds(0.2);
        EXPECT_EQ(item.analyticBtnAdShow->IsTracked(), c.seen);
        EXPECT_EQ(item.analyticBtnAdShow->adPosition, "result");

        // Filled again with a free song, the cell stops measuring.
        const SongConfig free = Song("");
        item.SetData(free, GameMode::Single, "home", false);
        EXPECT_FALSE(item.analyticBtnAdShow->IsTrackingEnabled());
        Engine::Destroy(&songCell);
        Step();
    }
}

}  // namespace
}  // namespace Cadenzo

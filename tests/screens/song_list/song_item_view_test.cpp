#include "screens/song_list/song_item_view.h"
#include "engine/platform/paths.h"
#include "engine/platform/test_folder.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_fixture.h"
#include "game/analytics/analytic_btn_ad_show.h"
#include "game/catalogue/song_config.h"
#include "game/player/user_data_api.h"
#include "game/player/user_data_profile.h"
#include "game/style/sprites.h"
#include "kit/widgets/marquee_text.h"
#include "screens/progression/ui_medal_detailed.h"
#include "screens/screen_fixture.h"
#include "screens/widget_fixture.h"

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

using CellFixture = Testing::WidgetFixture;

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

// Every song shows the tag picture of its difficulty in the cell's mode, normal included; the tutorial's own
// difficulty counts as normal.
TEST_F(CellFixture, ASongCellShowsTheTagPictureOfItsDifficultyInItsMode) {
    UserDataAPI::Instance().Init();
    SongConfig song = Song("");
    song.difficulty = SongDifficulty::normal;
    song.duetDifficulty = SongDifficulty::extreme;
    Engine::GameObject& songCell = BuildSongItemView(canvas->GetGameObject());
    songCell.SetActive(true);
    auto& item = *songCell.GetComponent<SongItemView>();
    const struct {
        SongDifficulty single;
        GameMode mode;
        const char* picture;
    } cases[] = {
        {SongDifficulty::normal, GameMode::Single, "Tags/tag_normal"},
        {SongDifficulty::hard, GameMode::Single, "Tags/tag_hard"},
        {SongDifficulty::hard, GameMode::Duet, "Tags/tag_extreme"},
        {SongDifficulty::tutorial, GameMode::Single, "Tags/tag_normal"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        song.difficulty = c.single;
        item.SetData(song, c.mode, "home", false);
        ASSERT_TRUE(item.difficultyTag->GetGameObject().ActiveSelf());
        const Style::UiSprite& expected = Style::Picture(c.picture);
        ASSERT_TRUE(expected.found);
        EXPECT_EQ(item.difficultyTag->Sprite()->texture, expected.frame.texture);
        // The tag's box has the picture's shape, so the score after it follows the tag with no gap.
        const Engine::RectData* box = item.difficultyTag->GetGameObject().GetTransform().Rect();
        ASSERT_NE(box, nullptr);
        EXPECT_NEAR(box->sizeDelta.x / box->sizeDelta.y, expected.frame.size.x / expected.frame.size.y, 0.01);
    }
    Engine::Destroy(&songCell);
    Step();
}

// The video button shows a skip-it ticket in place of the video while an item would pay (the feature and at least
// one item), and follows the player's items and features while it is on screen.
TEST_F(CellFixture, TheVideoButtonShowsATicketWhileASkipItItemWouldPay) {
    UserDataAPI::Instance().Init();
    UserDataProfile& profile = UserDataAPI::Static()->Profile();
    profile.AddSkipit(1);
    const SongConfig song = Song("ad");
    Engine::GameObject& songCell = BuildSongItemView(canvas->GetGameObject());
    songCell.SetActive(true);
    songCell.GetComponent<SongItemView>()->SetData(song, GameMode::Single, "home", false);
    const Engine::Image& icon = *songCell.Find("Card/Buttons/PlayAd/Icon")->GetComponent<Engine::Image>();
    const auto shows = [&](const char* picture) {
        return icon.Sprite()->texture == Style::Sprite(picture).frame.texture &&
               icon.Sprite()->uv == Style::Sprite(picture).frame.uv;
    };
    EXPECT_TRUE(shows("icon_video")) << "items without the feature";
    profile.AddFeature(FeatureLevel::Skipit);
    EXPECT_TRUE(shows("icon_ticket"));
    profile.AddSkipit(-1);
    EXPECT_TRUE(shows("icon_video"));
    Engine::Destroy(&songCell);
    Step();
}

struct MedalCellFixture : Testing::ScreenFixture {
    Engine::Testing::TestFolder folder;

    void SetUp() override {
        Engine::Paths::Configure({.assetRoot = {}, .assetOverride = {}, .dataDir = folder / "data"});
        UserDataAPI::ResetForTests();
        Start({{"UIMedalDetailed", &BuildUIMedalDetailed}});
    }
    void TearDown() override {
        ScreenFixture::TearDown();
        UserDataAPI::ResetForTests();
        Engine::Paths::Configure({});
    }
    static const Engine::Texture* TextureOf(const std::string& picture) {
        return Style::Picture(picture).frame.texture;
    }
};

// The cell shows the best medal of the song in its own mode, and a tap on it opens the scores of that difficulty.
TEST_F(MedalCellFixture, ASongCellShowsItsMedalAndOpensTheMedalScores) {
    SongConfig song = Song("gold");
    song.difficulty = SongDifficulty::hard;
    SongInventoryData& record = UserDataProfile::Instance().GetOrAddSongData(song.songId);
    record.GetStatsByMode(GameMode::Single).medalCollected = 2;
    record.GetStatsByMode(GameMode::Duet).medalCollected = 3;

    Engine::GameObject& cell = BuildSongItemView(router->GetGameObject());
    cell.SetActive(true);
    auto& item = *cell.GetComponent<SongItemView>();
    item.SetData(song, GameMode::Single, "home", false);
    ASSERT_TRUE(item.medal);
    ASSERT_NE(nullptr, TextureOf("Medals/medal_2"));
    ASSERT_NE(TextureOf("Medals/medal_3"), TextureOf("Medals/medal_2"));
    EXPECT_EQ(TextureOf("Medals/medal_2"), item.medal->Sprite()->texture);

    // Each mode has its own best medal.
    item.SetData(song, GameMode::Duet, "home", false);
    EXPECT_EQ(TextureOf("Medals/medal_3"), item.medal->Sprite()->texture);

    item.SetData(song, GameMode::Single, "home", false);
    item.medal->GetGameObject().GetComponent<Engine::Button>()->onClick();
    Frames(2);
    EXPECT_TRUE(Showing("UIMedalDetailed"));
    Engine::Destroy(&cell);
    Frames(1);
}

using SongCellScreen = MedalCellFixture;

// A song name wider than its place in the cell scrolls after a short wait; a short one stands still in the label.
TEST_F(SongCellScreen, ALongSongNameScrollsAndAShortOneStandsStill) {
    Engine::GameObject& cell = BuildSongItemView(router->GetGameObject());
    cell.SetActive(true);
    auto& item = *cell.GetComponent<SongItemView>();
    ASSERT_TRUE(item.songName);
    auto* marquee = item.songName->GetGameObject().GetComponent<GameKit::MarqueeText>();
    ASSERT_TRUE(marquee && marquee->t1 && marquee->t2);
    SongConfig song = Song("");
    song.songName = "The Longest Night Drive Through The Neon Harbour";
    item.SetData(song, GameMode::Single, "home", false);
    Frames(2);
    ASSERT_TRUE(marquee->shouldScroll);
    EXPECT_EQ(song.songName, marquee->t1->Text());
    const float start = Engine::RectOf(marquee->t1->GetGameObject()).anchoredPosition.x;
    Frames(150);
    EXPECT_LT(Engine::RectOf(marquee->t1->GetGameObject()).anchoredPosition.x, start - 10);

    song.songName = "Tide";
    item.SetData(song, GameMode::Single, "home", false);
    Frames(2);
    EXPECT_FALSE(marquee->shouldScroll);
    EXPECT_FALSE(marquee->t1->GetGameObject().ActiveSelf());
    EXPECT_EQ("Tide", item.songName->Text());
    Engine::Destroy(&cell);
    Frames(1);
}

}  // namespace
}  // namespace Cadenzo

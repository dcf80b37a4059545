/*
 * Drives one popup in its two roles: offering a trial song, and presenting the result and the
 * unlock button after the trial. Each test builds the popup's data with one of the TrialPopupData
 * factories, or passes none, and then reads the texts, the button state and the stats group. The
 * button state comes from the song's lock together with the player's features and skip-its, so the
 * user data is reset between cases. The action that starts a trial is a static hook, which has to
 * be cleared after each test.
 */
#include "screens/progression/ui_trial_song_popup.h"

#include "engine/platform/paths.h"
#include "engine/platform/test_folder.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/visual_state_switcher.h"
#include "game/analytics/analytic_btn_ad_show.h"
#include "game/catalogue/song_config.h"
#include "game/gameplay/game_stats.h"
#include "game/player/user_data_api.h"
#include "game/player/user_data_profile.h"
#include "screens/screen_fixture.h"
#include "screens/session/ui_game_result.h"

namespace Cadenzo {
namespace {

// The id is built from unlockType before that string is moved into the song. OnRecordDeserialize
// comes last, so it sees all the fields filled in.
SongConfig Song(std::string unlockType, int price = 0) {
    SongConfig song;
    song.songId = "s-" + unlockType;
    song.songName = "Tidal Glass";
    song.author = "The Low Orbits";
    song.unlockType = std::move(unlockType);
    song.unlockValue = price;
    song.OnRecordDeserialize();
    return song;
}

struct TrialFixture : Testing::ScreenFixture {
    Engine::Testing::TestFolder folder;

    void SetUp() override {
        Engine::Paths::Configure({.assetRoot = {}, .assetOverride = {}, .dataDir = folder / "data"});
        UserDataAPI::ResetForTests();
        Start({{"UITrialSongPopup", &BuildUITrialSongPopup}});
    }
    void TearDown() override {
        ScreenFixture::TearDown();
        UserDataAPI::ResetForTests();
        // A test's starter captures a local list by reference, so it must not remain set once the
        // test has returned.
        TrialPopupData::Starter() = nullptr;
        Engine::Paths::Configure({});
    }
    UITrialSongPopup& Show(Toolkit::UIView::ViewData data) {
        router->PushView("UITrialSongPopup", std::move(data));
        Frames(2);
        return ViewOf<UITrialSongPopup>("UITrialSongPopup");
    }
    // The half second lets the popup finish hiding before the next one is pushed.
    void Close() {
        Tap("UITrialSongPopup", "Card/Close");
        Seconds(0.5);
    }
};

TEST_F(TrialFixture, TheOfferShowsItsTiersTextsAndATierPastTheLastShowsTheLast) {
    const SongConfig song = Song("gold", 100);
    std::vector<std::string> started;
    TrialPopupData::Starter() = [&](const SongConfig& s) { started.push_back(s.songId); };
    // Tier 3 gives the text of the last tier. The button is pressed once for each of the two
    // tiers, which accounts for the two starts expected at the end; the later show of tier 1 does
    // not press it.
    for (const auto& [tier, sub] : std::vector<std::pair<int, std::string>>{{1, "On the rise"}, {3, "Top Performer"}}) {
        UITrialSongPopup& view = Show({TrialPopupData::CreateTrialStep(song, tier)});
        EXPECT_EQ(view._subTrialText->Text(), sub);
        EXPECT_EQ(view.CurrentButtonState(), UITrialSongPopup::ButtonState::Trial);
        view.OnButtonPerform();
        Close();
    }
    EXPECT_EQ(Show({TrialPopupData::CreateTrialStep(song, 1)})._tagTrialText->Text(),
              "You're improving fast!\nTry this trending challenge");
    EXPECT_EQ(started, (std::vector<std::string>{"s-gold", "s-gold"}));
}

// The button follows the lock; it counts as seen (two seconds in full view) only while it offers a video.
TEST_F(TrialFixture, TheRewardButtonFollowsTheSongsLock) {
    struct Case {
        const char* name;
        SongConfig song;
        int skipits;
        bool skipitFeature;
        UITrialSongPopup::ButtonState state;
        bool seen;
    };
    using S = UITrialSongPopup::ButtonState;
    // A skip-it is offered only when the player has both the feature and an item; with either one
    // missing, an ad lock falls back to the video. The row with both locks also gives the Ad
    // state, but it is not counted as seen.
    const std::vector<Case> cases = {
        {"free", Song(""), 0, false, S::Free, false},
        {"ad lock with the feature and an item", Song("ad"), 1, true, S::Skipit, false},
        {"ad lock with the feature and no item", Song("ad"), 0, true, S::Ad, true},
        {"ad lock with items but no feature", Song("ad"), 2, false, S::Ad, true},
        {"coins", Song("gold", 2500), 0, false, S::Coin, false},
        {"ad and coins at once", Song("ad;gold", 100), 0, false, S::Ad, false},
    };
    auto stats = std::make_shared<GameStats>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Features and skip-its add up in the profile, so without the reset a later case would
        // inherit those of the earlier ones.
        UserDataAPI::ResetForTests();
        UserDataProfile& profile = UserDataProfile::Instance();
        if (c.skipitFeature) profile.AddFeature(FeatureLevel::Skipit);
        if (c.skipits) profile.AddSkipit(c.skipits);
        UITrialSongPopup& view = Show({TrialPopupData::CreateTrialRewardStep(c.song, stats, [] {})});
        EXPECT_EQ(view.CurrentButtonState(), c.state);
        EXPECT_EQ(view._subTrialText->Text(), UITrialSongPopup::SUB_REWARD_TEXT);
        if (c.state == S::Coin) EXPECT_EQ(view._buttonText->Text(), "2,500");
        // Just past the two seconds of full view that the tracking needs.
        Seconds(2.1);
        EXPECT_EQ(view._analyticBtnAdShow->IsTracked(), c.seen);
        Close();
    }
}

TEST_F(TrialFixture, TheRewardShowsTheTrialsStarsScoreAndMedal) {
    auto stats = std::make_shared<GameStats>();
    for (int i = 0; i < 5; ++i) stats->CollectStar();  // three stars and the platinum medal
    stats->AddScoreWithoutMul(12345);
    const SongConfig song = Song("");
    UITrialSongPopup& view = Show({TrialPopupData::CreateTrialRewardStep(song, stats, [] {})});
    UIStatsGroup& shown = *view._trialRewardStats;
    ASSERT_EQ(shown._starVS.size(), 3u);
    for (const auto& star : shown._starVS) EXPECT_EQ(star->CurrentState(), "On");
    EXPECT_EQ(shown._scoreText->Text(), "12,345");
    EXPECT_TRUE(shown._medalIcon->GetGameObject().ActiveSelf());
    Close();

    // A fresh stats object with a single star: only the first star lights up, and one star is too
    // few for a medal, so the icon is hidden.
    stats = std::make_shared<GameStats>();
    stats->CollectStar();
    UIStatsGroup& one = *Show({TrialPopupData::CreateTrialRewardStep(song, stats, [] {})})._trialRewardStats;
    EXPECT_EQ(one._starVS[0]->CurrentState(), "On");
    EXPECT_EQ(one._starVS[1]->CurrentState(), "Off");
    EXPECT_FALSE(one._medalIcon->GetGameObject().ActiveSelf());
}

// Empty data must still give a popup that can be shown, only without an action behind its button.
TEST_F(TrialFixture, ShownWithoutDataTheButtonDoesNothing) { EXPECT_FALSE(Show({}).HasButtonAction()); }

}  // namespace
}  // namespace Cadenzo

// The screens around a song, through the router with their real templates: the revive offer's countdown and its
// one answer, the pause popup at a standing clock, the result's reveal and buttons, and the tutorial cards.

#include "engine/net/http.h"
#include "engine/platform/paths.h"
#include "engine/scene/time.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/visual_state_switcher.h"
#include "game/ads/rewarded_video.h"
#include "game/calibration/touch_sencitive.h"
#include "game/catalogue/song_data_config_asset.h"
#include "game/config/firebase_config.h"
#include "game/flow/core_loop_context_flow.h"
#include "game/gameplay/analytic_play_values.h"
#include "game/gameplay/content_loader_module.h"
#include "game/gameplay/game_core_logic.h"
#include "game/navigation/shop_minimal_popup_args.h"
#include "game/navigation/touch_sensitivity_flow_ref.h"
#include "game/player/feature_level.h"
#include "game/player/user_data_api.h"
#include "game/player/user_data_profile.h"
#include "game/player/user_data_setting.h"
#include "game/progression/song_data.h"
#include "game/style/sprites.h"
#include "kit/layout/node.h"
#include "screens/ads/ui_skip_it_replacer.h"
#include "screens/screen_fixture.h"
#include "screens/session/result_recommendations.h"
#include "screens/session/session_fixture.h"
#include "screens/session/ui_count_down.h"
#include "screens/session/ui_game_result.h"
#include "screens/session/ui_pause.h"
#include "screens/session/ui_revive.h"
#include "screens/session/ui_touch_sensitivity2.h"
#include "screens/session/ui_tutorial_animation.h"
#include "screens/session/ui_tutorial_popup.h"
#include "screens/song_list/song_item_view.h"

#include <gmock/gmock.h>

#include <unistd.h>
#include <filesystem>
#include <optional>

namespace Cadenzo {
namespace {

using ::testing::ElementsAre;
using Type = ReviveResultType;

/// The coin shop as the revive offer opens it: it keeps what it was opened with.
class StandInShop final : public Toolkit::UIView::UIView {
public:
    // Static because the router builds the view from its template and a test holds no pointer to
    // it. It is a copy, so a test can call OnShopClose long after BeforeShow has returned.
    static inline std::optional<UIShopMinimalPopup::MinimalPopupArgs> opened;
    Engine::Task<> BeforeShow(Toolkit::UIView::ViewArgs args, Engine::CancellationToken) override {
        // An argument of another type leaves the previous value standing, which is why SetUp
        // empties it first.
        if (const auto* shop = args.TryGet<UIShopMinimalPopup::MinimalPopupArgs>(0)) opened = *shop;
        co_return;
    }
};

struct SessionScreens : Testing::ScreenFixture {
    // The process id keeps test processes running side by side apart; tests within one process
    // follow each other and empty the folder in SetUp and TearDown.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("session_screens_" + std::to_string(::getpid()));
    // Gathers across shows, so a test that shows the popup again clears it before counting.
    std::vector<ReviveResult> answers;
    std::vector<int> ticks;
    // The handler of the latest video asked for. Calling it plays the part of the ad layer, at
    // whatever moment the test needs.
    RewardedVideo::Handler pendingVideo;

    void SetUp() override {
        std::filesystem::remove_all(folder);
        // The emptied folder becomes the data directory before the user data is initialised, so no
        // profile from an earlier run is picked up.
        Engine::Paths::Configure({.assetRoot = {}, .assetOverride = {}, .dataDir = folder});
        UserDataAPI::Instance().Init();
        // The ad layer answers when the test says so.
        RewardedVideo::SetShow(
            [this](const AdContext&, RewardedVideo::Handler onResult) { pendingVideo = std::move(onResult); });
        Start({{"UIRevive", &BuildUIRevive},
               {"UIPause", &BuildUIPause},
               {"UIGameResult", &BuildUIGameResult},
               {"UITutorialPopup", &UITutorialPopup::BuildUITutorialPopup},
               {"UITouchSensitivity2", &BuildUITouchSensitivity2},
               {"UIConfirmTouchSencivity", &BuildUIConfirmTouchSencivity},
               {"UIShopMinimalPopup", [](Engine::GameObject& root) {
                    return &GameKit::Layout::Screen<StandInShop>("UIShopMinimalPopup").BuildViewInto<StandInShop>(root);
                }}});
        StandInShop::opened.reset();
        // The event is static while the listener captures this fixture, so it is registered
        // together with the router's object, which TearDown destroys.
        UIRevive::OnCountDownChanged().Add([this](int s) { ticks.push_back(s); }, &router->GetGameObject());
    }
    void TearDown() override {
        // The pause tests stop the clock. It runs again before the base class takes its last
        // frame, and the next test starts at normal speed.
        Engine::Time::SetTimeScale(1);
        ScreenFixture::TearDown();
        // The installed function captures this fixture and must not outlive it.
        RewardedVideo::SetShow(nullptr);
        CoreLoopContextFlow::ResetInstance();
        UserDataAPI::ResetForTests();
        Engine::Paths::Configure({});
        std::filesystem::remove_all(folder);
    }
    UserDataProfile& Profile() { return UserDataAPI::Static()->Profile(); }

    // Pushes the offer with its answer callback and price, then gives it two frames to appear;
    // ViewOf throws if no view came up. The callback is first stored as a ReviveAnswer, so that
    // the argument carries that type and not the lambda's.
    UIRevive& ShowRevive(int price = 3) {
        ReviveAnswer answer = [this](const ReviveResult& r) { answers.push_back(r); };
        router->PushView("UIRevive", {answer, price});
        Frames(2);
        return ViewOf<UIRevive>("UIRevive");
    }
    std::string ButtonState(UIRevive& revive) { return revive._btnState->CurrentState(); }
    // Null when nothing lies at the path. The popup must have been shown once, since its view is
    // dereferenced here.
    Engine::GameObject* Part(const std::string& path) {
        return AdapterOf("UIRevive").View()->GetGameObject().Find(path);
    }
    // The state of the ad button's skip-it replacer, which sits on the button itself.
    std::string AdButtonState(UIRevive& revive) {
        // A missing replacer fails the check here and yields an empty string instead of a crash,
        // so the caller's comparison fails too.
        const UISkipItReplacerOnRivive* replacer = revive._skipItReplacerOnRivive.Get();
        EXPECT_TRUE(replacer && &replacer->GetGameObject() == Part("Content/Buttons/Ad"));
        return replacer && replacer->_visualState ? replacer->_visualState->CurrentState() : std::string();
    }
    bool AdButtonShows(const char* picture) {
        // Texture and uv are both compared, because two pictures cut from one texture differ only
        // in uv.
        const auto* icon = Part("Content/Buttons/Ad/Icon")->GetComponent<Engine::Image>();
        return icon->Sprite()->texture == Style::Sprite(picture).frame.texture &&
               icon->Sprite()->uv == Style::Sprite(picture).frame.uv;
    }
};

TEST_F(SessionScreens, AnUntouchedReviveCountsDownAndDeclinesOnce) {
    UIRevive& revive = ShowRevive();
    EXPECT_EQ(Text("UIRevive", "Content/CountDown/Number"), "5");
    // The 5 stands during the lead-in and is no tick. The 4 comes at about 1.8 s and the 3 at 2.8
    // s, so at 3 s the list holds exactly two numbers.
    Seconds(3);
    EXPECT_THAT(ticks, ElementsAre(4, 3)) << "a lead-in of 0.8 s, then one number a second";
    EXPECT_TRUE(answers.empty());
    // About 6.2 s in all: 0 is reached near 5.8 s, which leaves a little time for the answer.
    Seconds(3.2);
    EXPECT_THAT(ticks, ElementsAre(4, 3, 2, 1, 0));
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].type, Type::None);
    EXPECT_FALSE(answers[0].isSuccess);
    EXPECT_EQ(answers[0].reason, "Skip");
    // Half a second for the hide to finish.
    Frames(30);
    EXPECT_FALSE(Showing("UIRevive"));
    // Once it is gone nothing answers again.
    revive.OnSkip();
    // Both ways of answering are tried on the hidden popup: the decline just above and the coin
    // purchase here.
    revive.OnBuyButtonClick();
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(SessionScreens, ReviveAnswersOnceByTheWayItWasPaid) {
    // Each row sets up a wallet, names the button state it should lead to and the way it is paid.
    // The price is ShowRevive's default of 3, so 3 coins are just enough and 2 are one short. In
    // the last row the type tells a skip-it item from a video, while the reason stays "Ad".
    const struct {
        const char* name;
        int gold;
        bool coinFeature;
        int skipits;
        const char* state;
        bool viaVideo;  ///< the ad button, and the video's outcome
        RewardedVideoResult video;
        Type type;
        const char* reason;
    } cases[] = {
        {"coins equal to the price", 3, true, 0, UIRevive::COIN, false, {}, Type::Coin, "Coin"},
        {"a video without the coin feature", 500, false, 0, UIRevive::AD, true, {true, false}, Type::Ad, "Ad"},
        {"short of coins, a video", 2, true, 0, UIRevive::COIN_AD, true, {true, false}, Type::Ad, "Ad"},
        {"a skip-it item in place of the video", 0, false, 2, UIRevive::AD, true, {true, true}, Type::SkipIt, "Ad"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        answers.clear();
        // Every case starts from a fresh profile, because features and items added for one row
        // would carry over to the next. The folder goes before Init, or the saved state could come
        // back.
        UserDataAPI::ResetForTests();
        std::filesystem::remove_all(folder);
        UserDataAPI::Instance().Init();
        // Adds the difference, so the balance ends at the row's figure whatever a new profile
        // starts with: from 10 coins, a row of 3 adds -7.
        Profile().AddGold(c.gold - Profile().Gold());
        if (c.coinFeature) Profile().AddFeature(FeatureLevel::Coin);
        if (c.skipits > 0) {
            Profile().AddFeature(FeatureLevel::Skipit);
            Profile().AddSkipit(c.skipits);
        }
        UIRevive& revive = ShowRevive();
        EXPECT_EQ(ButtonState(revive), c.state);
        // The replacer on the ad button follows the skip-it items independently of the coin state
        // checked above.
        EXPECT_EQ(AdButtonState(revive),
                  c.skipits > 0 ? UISkipItReplacer::STAGE_SKIPIT : UISkipItReplacer::STAGE_NONSKIPIT);
        EXPECT_TRUE(AdButtonShows(c.skipits > 0 ? "icon_ticket" : "icon_video"));
        if (c.viaVideo) {
            Tap("UIRevive", "Content/Buttons/Ad");
            // Shows that the tap reached the ad layer. Calling an empty std::function would throw.
            ASSERT_TRUE(pendingVideo);
            Tap("UIRevive", "Content/Buttons/Ad");  // a second tap while the video plays changes nothing
            pendingVideo(c.video);
            pendingVideo(c.video);  // nor does a second outcome
        } else {
            Tap("UIRevive", "Content/Buttons/Coin");
            // The coin path gets its second tap too, and it must not add a second answer.
            Tap("UIRevive", "Content/Buttons/Coin");
        }
        // An assertion, since the lines below index the first answer.
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0].type, c.type);
        EXPECT_TRUE(answers[0].isSuccess);
        EXPECT_EQ(answers[0].reason, c.reason);
        EXPECT_EQ(Profile().Gold(), c.gold) << "the popup never pays";
        // Longer than the whole countdown of about 5.8 s: had it gone on, a second answer of type
        // None would have been added by now.
        Seconds(7);
        EXPECT_EQ(answers.size(), 1u) << "the countdown stopped with the answer";
        EXPECT_FALSE(Showing("UIRevive"));
        // Emptied so that the next row's check for a handler cannot pass on this row's.
        pendingVideo = nullptr;
    }
}

// The remote ad-only variant takes over only when the video is the one way to pay; its hint shows whenever the
// variant is on.
TEST_F(SessionScreens, TheAdOnlyVariantShowsOnlyWhenAVideoIsTheOneWayToPay) {
    // Gives the rows a configuration of their own to switch; it is removed at the end, as it is
    // static and would reach the next tests.
    FirebaseConfig::SetInstance(std::make_shared<FirebaseConfig>());
    // The rows share one profile, so their order matters: the coin feature added for the last row
    // would spoil any row after it.
    const struct {
        bool remoteOn;
        bool coinFeature;
        const char* state;
        bool adOnly;
    } cases[] = {
        {true, false, UIRevive::AD, true},
        {false, false, UIRevive::AD, false},
        {true, true, UIRevive::COIN, false},  // the coin feature stays from here on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.remoteOn << c.coinFeature);
        FirebaseConfig::Instance()->Data().useInGameRevive = c.remoteOn;
        FirebaseConfig::Instance()->Data().CTAReviveHint = "Keep the streak";
        if (c.coinFeature) Profile().AddFeature(FeatureLevel::Coin);
        // Ten coins against a price of 3 make the last row COIN. With fewer than 3 it would be
        // COIN_AD.
        Profile().AddGold(10 - Profile().Gold());
        UIRevive& revive = ShowRevive(3);
        EXPECT_EQ(ButtonState(revive), c.state);
        // The two dims exclude each other: exactly one of them is active in every row.
        EXPECT_EQ(revive._abDimDim->ActiveSelf(), c.adOnly);
        EXPECT_EQ(revive._oldDim->ActiveSelf(), !c.adOnly);
        EXPECT_EQ(revive._vsABAd->CurrentState(), c.adOnly ? "AB_Ad" : "Normal");
        EXPECT_EQ(AdButtonState(revive),
                  c.adOnly ? UISkipItReplacerOnRivive::STAGE_NONABAD : UISkipItReplacer::STAGE_NONSKIPIT);
        EXPECT_TRUE(AdButtonShows("icon_video"));
        // Tied to the remote switch and not to adOnly: in the last row the hint shows although the
        // variant does not.
        EXPECT_EQ(revive._ctaHint->ActiveSelf(), c.remoteOn);
        if (c.remoteOn) EXPECT_EQ(revive._ctaHintText->Text(), "Keep the streak");
        // Closes this show and lets the hide finish, so the next row's push starts a new one.
        revive.OnSkip();
        Frames(30);
    }
    FirebaseConfig::ResetInstance();
}

TEST_F(SessionScreens, ShortOfCoinsTheCoinButtonOpensTheShopAndAfterAPurchaseRevives) {
    Profile().AddFeature(FeatureLevel::Coin);
    // One coin short of the price of 3.
    Profile().AddGold(2 - Profile().Gold());
    UIRevive& revive = ShowRevive(3);
    EXPECT_EQ(ButtonState(revive), UIRevive::COIN_AD);
    // The price's colour is the second sign of the shortage; it must turn back once the coins
    // suffice.
    EXPECT_EQ(revive._goldText->GetColor(), revive._goldTextNotEnoughMaterial);
    Tap("UIRevive", "Content/Buttons/Coin");
    // Guards the dereference below and shows that the coin button led to the shop and not to an
    // answer.
    ASSERT_TRUE(StandInShop::opened);
    EXPECT_TRUE(StandInShop::opened->IsCoinShop);
    // Longer than a whole countdown, so a clock still running would have declined by now.
    Seconds(8);
    EXPECT_TRUE(answers.empty()) << "the countdown waits while the shop is open";
    Profile().AddGold(5);
    // The balance is now 7. The test plays the shop's closing through the callback the popup
    // handed over, and the button state is expected to be right as soon as it returns, with no
    // frame in between.
    StandInShop::opened->OnShopClose();
    EXPECT_EQ(ButtonState(revive), UIRevive::COIN);
    EXPECT_EQ(revive._goldText->GetColor(), revive._goldTextMaterial);
    // Closing the shop does not revive by itself; the player still has to press the coin button.
    Tap("UIRevive", "Content/Buttons/Coin");
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].type, Type::Coin);
    EXPECT_TRUE(answers[0].isSuccess);
}

TEST_F(SessionScreens, AFailedVideoFreezesTheCountdownUntilAButtonEndsThePopup) {
    UIRevive& revive = ShowRevive();
    // Past the 0.8 s lead-in, so the video interrupts a countdown that is already running.
    Seconds(1.5);
    Tap("UIRevive", "Content/Buttons/Ad");
    // Read after the tap and directly before the failure, so the later comparison covers the whole
    // time after the failed video.
    const float left = revive._countDown->TimeLeft();
    // A failed video gives no answer: the popup stays up and the decision is left to the player.
    pendingVideo({false, false});
    Seconds(8);
    EXPECT_TRUE(answers.empty()) << "the countdown never resumes";
    EXPECT_FLOAT_EQ(revive._countDown->TimeLeft(), left);
    EXPECT_TRUE(Showing("UIRevive"));
    Tap("UIRevive", "Content/NoThanks");
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].reason, "Skip");

    // A video that pays after the player declined pays for nothing.
    answers.clear();
    Frames(30);
    ShowRevive();
    Tap("UIRevive", "Content/Buttons/Ad");
    // A copy of the handler, to be called after the popup has been answered.
    auto late = pendingVideo;
    Tap("UIRevive", "Content/NoThanks");
    // The outcome is a success and comes after the decline. It must neither add an answer nor
    // change the one already given.
    late({true, false});
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0].isSuccess);
}

TEST_F(SessionScreens, TheDeclineButtonWaitsThreeSecondsIntoEveryShow) {
    UIRevive& revive = ShowRevive();
    Seconds(1);
    EXPECT_FALSE(revive._noThanksButton->ActiveSelf());
    // Called directly, because the button that would lead here is not active yet.
    revive.OnSkip();
    Frames(30);
    ShowRevive();
    // Some 3.5 s have gone by since the first show began, but just 2 s of this one. A timer left
    // over from the first show would have brought the button up by now.
    Seconds(2);
    EXPECT_FALSE(revive._noThanksButton->ActiveSelf()) << "the first show's three seconds are over, not this one's";
    // Now 3.5 s into this show, past its own three seconds.
    Seconds(1.5);
    EXPECT_TRUE(revive._noThanksButton->ActiveSelf());
}

TEST_F(SessionScreens, AReviveWithoutItsPriceClosesWithoutAnswering) {
    ReviveAnswer answer = [this](const ReviveResult& r) { answers.push_back(r); };
    // One argument instead of two: the callback is there but the price is not, and the popup must
    // not make one up.
    router->PushView("UIRevive", {answer});
    // Longer than a countdown, so the automatic decline would have shown up among the answers.
    Seconds(7);
    EXPECT_TRUE(answers.empty());
    EXPECT_FALSE(Showing("UIRevive"));
}

/// The rules of a song that only record how the pause popup drives them.
class PausedRun final : public GameCoreLogic {
public:
    // The null arguments will do because the popup is expected to reach just the two methods
    // overridden below.
    PausedRun() : GameCoreLogic(nullptr, nullptr) {}
    int started = 0;
    // One entry per call with the flag it was given, so a repeated finish shows up as well as a
    // wrong one.
    std::vector<bool> finished;
    void StartGame() override { ++started; }
    void FinishGame(bool isGameCleared) override { finished.push_back(isGameCleared); }
};

// Adds what the pause popup needs beyond the common screens: recording rules in place of a running
// song, and an empty scene under the calibration scene's name, so that opening it can succeed
// without its content.
struct PauseFixture : SessionScreens {
    std::shared_ptr<PausedRun> logic = std::make_shared<PausedRun>();
    void SetUp() override {
        SessionScreens::SetUp();
        // Static, so TearDown takes it back before the base fixture goes.
        UIPause::SetGameCoreLogic(logic);
        runtime.Scenes().Register(GameUIManager::kTouchSensitivityScene, [](Engine::Scene&) {});
    }
    void TearDown() override {
        UIPause::SetGameCoreLogic({});
        SessionScreens::TearDown();
    }
    // Stops the clock as a paused song does and shows the popup. The 40 frames move scaled time
    // not at all, so a popup that waited on it would never finish showing. The assertion leaves
    // this helper alone; the calling test goes on after a failure.
    void Pause() {
        Engine::Time::SetTimeScale(0);  // as the rules pause the song
        router->PushView("UIPause");
        Frames(40);
        ASSERT_TRUE(Showing("UIPause")) << "its show runs on real time";
    }
};

TEST_F(PauseFixture, ContinueAndQuitWorkWhileTheClockStandsStillOncePerShow) {
    Pause();
    Tap("UIPause", "Card/Continue");
    // Comes one frame after Continue, while the popup is still on its way out.
    Tap("UIPause", "Card/Quit");  // a second way out of the same show does nothing
    Frames(40);
    EXPECT_FALSE(Showing("UIPause"));
    EXPECT_EQ(Engine::Time::TimeScale(), 1) << "the song's clock runs again";
    // The start is checked after some running time and not right at the hide, as it may follow the
    // popup's closing.
    Seconds(0.5);
    EXPECT_EQ(logic->started, 1);
    EXPECT_TRUE(logic->finished.empty());

    // The same view is shown again, so the one-way-out guard must have been lifted for this show.
    Pause();
    Tap("UIPause", "Card/Quit");
    Frames(40);
    EXPECT_FALSE(Showing("UIPause"));
    // A single entry also proves that the Quit tapped after Continue in the first show was
    // dropped; otherwise there would be two.
    EXPECT_EQ(logic->finished, std::vector<bool>{false}) << "quitting ends the run as not cleared";
    EXPECT_EQ(logic->started, 1);
}

// The popup hides before the calibration scene opens, and its view may be gone by the time the scene closes: the
// song continues through the rules, which the continuation holds.
TEST_F(PauseFixture, CalibrationContinuesTheSongWhenItsSceneCloses) {
    Pause();
    Tap("UIPause", "Card/Sensitivity");
    Frames(40);
    EXPECT_FALSE(Showing("UIPause"));
    // This fixture's router keeps hidden views, so the test destroys the view itself to prove that
    // the continuation does not depend on it.
    Engine::Destroy(&AdapterOf("UIPause").View()->GetGameObject());
    Seconds(1);
    EXPECT_EQ(logic->started, 0) << "the song waits while the player calibrates";
    // The returned task is not awaited here; the frames that follow carry the closing through.
    router->HideTouchSensitivityScene().Forget();
    Seconds(1.5);
    EXPECT_EQ(logic->started, 1);
    // Pause set the scale to 0, and by now the popup that would have restored it is gone.
    EXPECT_EQ(Engine::Time::TimeScale(), 1);
}

// Adds a finished run and its result screen. StartRun comes before ShowResult, because the screen
// takes the song, the rule and the counts from the running session, while stars, medals and the
// best score arrive in the context.
struct ResultScreen : SessionScreens {
    std::shared_ptr<CoreLoopContextFlow> flow;
    SongSessionContext* session = nullptr;

    void StartRun(GameRule rule, std::string songName = "Tidal Glass") {
        // Drops the flow of an earlier StartRun, so one test can go through several runs.
        CoreLoopContextFlow::ResetInstance();
        flow = std::make_shared<CoreLoopContextFlow>(std::make_shared<ContentLoaderModule>(), "GamePlay", "Home");
        CoreLoopContextFlow::SetInstance(flow);
        session = flow->PlaySong(std::make_shared<Testing::RunSong>(std::move(songName)));
        // Set before the result is shown, as the rule decides which buttons and tags it has.
        session->SetGameRule(rule);
        Testing::FillSampleRun(*session);
        Frames(2);
    }
    void ShowResult(int oldStars, int oldMedal, int newMedal, bool newBest) {
        // The new stats come first, then the old ones. Three stars and 68940 match the sample run;
        // the old score of 100 lies well below it.
        auto context = std::make_shared<GameResultContext>(
            SongStatsData{false, 3, newMedal, 68940}, SongStatsData{false, oldStars, oldMedal, 100}, newBest, true);
        router->GoToScreen("UIGameResult", {context});
        Frames(2);
    }
    bool Active(const std::string& path) {
        // Asks for the state in the hierarchy, so a part under a hidden parent counts as hidden.
        return AdapterOf("UIGameResult").View()->GetGameObject().Find(path)->ActiveInHierarchy();
    }
};

TEST_F(ResultScreen, RevealsStarsThenTheCountedScoreThenMedalAndBest) {
    StartRun(GameRule::Normal);
    // One star before and three now, so the first is lit from the start and two are left to
    // reveal.
    ShowResult(1, 0, 1, true);
    auto& result = ViewOf<UIGameResult>("UIGameResult");
    EXPECT_EQ(Text("UIGameResult", "SongName"), "Tidal Glass");
    EXPECT_EQ(Text("UIGameResult", "Counts/PerfectPlus/Value"), "132");
    EXPECT_EQ(Text("UIGameResult", "Score"), "0");
    EXPECT_TRUE(result.toggleStars[0]->IsOn()) << "the previous best is lit at once";
    EXPECT_FALSE(result.toggleStars[1]->IsOn());
    EXPECT_FALSE(Active("NewBest"));

    // With the two frames of ShowResult about 0.33 s have passed: beyond the second star at 0.2 s,
    // short of the third at 0.4 s.
    Seconds(0.3);
    EXPECT_TRUE(result.toggleStars[1]->IsOn());
    EXPECT_FALSE(result.toggleStars[2]->IsOn()) << "one star every 0.2 s";
    // About 1.5 s in, the count is under way. Its exact value depends on the frame, so the test
    // rules out both ends instead.
    Seconds(1.2);
    const std::string counting = Text("UIGameResult", "Score");
    EXPECT_NE(counting, "0");
    EXPECT_NE(counting, "68,940");
    EXPECT_FALSE(Active("Medal"));
    // About 3.5 s in all, enough for the count, the medal and the new-best mark to have come.
    Seconds(2);
    EXPECT_TRUE(result.toggleStars[2]->IsOn());
    EXPECT_EQ(Text("UIGameResult", "Score"), "68,940");
    EXPECT_TRUE(Active("Medal"));
    EXPECT_TRUE(Active("NewBest"));
    EXPECT_TRUE(result.IsRevealed());
    EXPECT_TRUE(Active("Buttons/Replay"));
    EXPECT_FALSE(Active("Buttons/TutorialNext"));
}

TEST_F(ResultScreen, ButtonsStartTheirRoadOnceAndATrialRunCannotReplay) {
    StartRun(GameRule::TrialSong);
    ShowResult(0, 0, 0, false);
    auto& result = ViewOf<UIGameResult>("UIGameResult");
    EXPECT_FALSE(Active("Buttons/Replay")) << "a locked trial song would replay for free";
    EXPECT_TRUE(Active("Tags/Trial"));
    // Goes past the hidden button, to show that the method itself refuses a trial run.
    result.ReplaySong();
    EXPECT_EQ(flow->SongSessionContext(), session);

    // Without a catalogue there is no next song: the button does nothing.
    EXPECT_EQ(result.NextSongConfig(), nullptr);
    Tap("UIGameResult", "Buttons/Next");
    EXPECT_EQ(flow->SongSessionContext(), session);

    // An ordinary run replays the same song, as a replay, once.
    StartRun(GameRule::Normal);
    ShowResult(0, 0, 0, false);
    // The new StartRun put another flow in place, so the session to compare with is taken again.
    SongSessionContext* before = flow->SongSessionContext();
    Tap("UIGameResult", "Buttons/Replay");
    SongSessionContext* replay = flow->SongSessionContext();
    ASSERT_NE(replay, before);
    EXPECT_EQ(replay->SongConfig()->SongId(), "7");
    EXPECT_EQ(AnalyticPlayValues::SongPlayType, "replay");
    // -1 stands for a song that was picked from no list.
    EXPECT_EQ(AnalyticPlayValues::SongOrder, -1);
    Tap("UIGameResult", "Buttons/Replay");
    // The second tap must leave the replay just started in place and not begin a third run.
    EXPECT_EQ(flow->SongSessionContext(), replay);
}

TEST_F(ResultScreen, ASongNameWiderThanItsLineScrollsAndAShortOneStandsStill) {
    // Both names go through the same view instance, the short one first, so the second pass also
    // checks the change from standing to scrolling.
    for (const std::string& name : {std::string("Tidal Glass"), std::string(60, 'W')}) {
        SCOPED_TRACE(name);
        StartRun(GameRule::Normal, name);
        ShowResult(0, 0, 0, false);
        auto& result = ViewOf<UIGameResult>("UIGameResult");
        // The limit of 20 just tells the two names apart, 11 letters against 60; the screen itself
        // goes by the width of the line.
        const bool scrolls = name.size() > 20;
        EXPECT_EQ(result.textMeshProSongName->Text(), name);
        // The label keeps its text but stops drawing when the scrolling copies take over.
        EXPECT_EQ(result.textMeshProSongName->Enabled(), !scrolls);
        EXPECT_EQ(Active("SongName/Scroll1"), scrolls);
        // The copies are filled for a short name too, although they stay hidden then.
        EXPECT_EQ(Text("UIGameResult", "SongName/Scroll2"), name);
    }
}

TEST_F(ResultScreen, TheTutorialCountsOnlyTheScoreAndOffersOneButton) {
    StartRun(GameRule::Tutorial);
    ShowResult(0, 0, 0, false);
    EXPECT_TRUE(Active("Buttons/TutorialNext"));
    EXPECT_FALSE(Active("Buttons/Replay"));
    EXPECT_FALSE(Active("Stars"));
    // With no stars to reveal first, the count is done in 2 s, where a normal result is still
    // counting at 1.5 s.
    Seconds(2);
    EXPECT_EQ(Text("UIGameResult", "Score"), "68,940");
    // Showing the tutorial's result is enough to mark it completed; no button has been pressed.
    EXPECT_TRUE(UserDataAPI::Static()->Setting().IsTutorialCompleted());
}

// Helpers for the gesture cards. They call the card's gesture component directly, so no pointer
// hits or raycasts are involved.
struct TutorialCards : SessionScreens {
    UITutorialPopup::UITutorialPopup& Popup() { return ViewOf<UITutorialPopup::UITutorialPopup>("UITutorialPopup"); }
    bool CardShows(const std::string& name) {
        return AdapterOf("UITutorialPopup").View()->GetGameObject().Find("Card/Field/" + name)->ActiveInHierarchy();
    }
    /// A drag on the card by `by` canvas units, in steps.
    void Drag(glm::vec2 by) {
        // Ten equal deltas between begin and end add up to the whole drag: {200, 0} arrives as ten
        // steps of 20.
        auto* gesture = Popup()._gesture.Get();
        Engine::PointerEventData e;
        gesture->OnBeginDrag(e);
        for (int i = 0; i < 10; ++i) {
            e.delta = by / 10.f;
            gesture->OnDrag(e);
        }
        gesture->OnEndDrag(e);
        Frames(1);
    }
};

TEST_F(TutorialCards, ACardPlaysItsGestureAndClosesWhenThePlayerPerformsIt) {
    // Two cards in one push: the second has to come by itself once the first has been performed.
    router->PushView("UITutorialPopup", {UITutorialPopup::TutorialList{UITutorialPopup::TutorialType::ZigZag,
                                                                       UITutorialPopup::TutorialType::Swipe}});
    Frames(30);
    ASSERT_TRUE(Showing("UITutorialPopup"));
    EXPECT_TRUE(CardShows("ZigZag"));
    EXPECT_FALSE(CardShows("Swipe"));
    EXPECT_EQ(Text("UITutorialPopup", "Card/Text"), "Follow the curve as it bends");
    auto* animation = AdapterOf("UITutorialPopup").View()->GetGameObject().Find("Card/Field/ZigZag/Hand");
    // The hand's place is remembered so that the check below needs no knowledge of its path.
    const glm::vec2 start = animation->GetTransform().EnsureRect().anchoredPosition;
    Seconds(0.5);
    EXPECT_NE(animation->GetTransform().EnsureRect().anchoredPosition, start) << "the hand moves";
    // Through the pass, the figure sits where the scrolling curve crosses its line.
    auto at = [this](const char* part) {
        return AdapterOf("UITutorialPopup")
            .View()
            ->GetGameObject()
            .Find(std::string("Card/Field/ZigZag/") + part)
            ->GetTransform()
            .EnsureRect()
            .anchoredPosition;
    };
    // Six samples 0.2 s apart. Taking the path's y from the figure's gives the height on the curve
    // itself, and the curve's x there must be the figure's, within one unit, however far the path
    // has scrolled.
    for (int step = 0; step < 6; ++step, Seconds(0.2)) {
        const glm::vec2 figure = at("Figure"), path = at("Path");
        EXPECT_NEAR(figure.x, UITutorialAnimation::CurveX(figure.y - path.y), 1.f) << "step " << step;
    }

    Drag({0, 60});
    EXPECT_TRUE(Showing("UITutorialPopup")) << "too short";
    Drag({200, 0});
    // Few enough frames to catch the gap between the cards; 30 frames later the next one is up.
    Frames(3);
    EXPECT_FALSE(Showing("UITutorialPopup")) << "the sideways drag of a curve closes the card";
    Frames(30);
    ASSERT_TRUE(Showing("UITutorialPopup")) << "the next card comes as a new show";
    EXPECT_TRUE(CardShows("Swipe"));
    // The very drag that closed the curve card, now without effect.
    Drag({200, 0});
    EXPECT_TRUE(Showing("UITutorialPopup")) << "a swipe card wants a flick up";
    Drag({0, 200});
    Frames(40);
    EXPECT_FALSE(Showing("UITutorialPopup"));
    // With the list used up no type is current. The popup can still be asked, since it is hidden
    // and not destroyed.
    EXPECT_EQ(Popup().CurrentTutorialType(), UITutorialPopup::TutorialType::None);

    // A long-tile card wants the finger held down.
    router->PushView("UITutorialPopup", {UITutorialPopup::TutorialList{UITutorialPopup::TutorialType::Long}});
    Frames(30);
    ASSERT_TRUE(CardShows("Long"));
    // A long drag does not count as a hold either.
    Drag({200, 0});
    EXPECT_TRUE(Showing("UITutorialPopup"));
    Engine::PointerEventData press;
    Popup()._gesture->OnPointerDown(press);
    Seconds(0.3);
    Popup()._gesture->OnPointerUp(press);
    // Counted from the press this makes 0.8 s, longer than the hold below that does close the
    // card, so letting go must have cancelled the wait.
    Seconds(0.5);
    EXPECT_TRUE(Showing("UITutorialPopup")) << "a short press is not a hold";
    Popup()._gesture->OnPointerDown(press);
    // No release is sent this time: the card closes while the finger is still down.
    Seconds(0.7);
    Frames(40);
    EXPECT_FALSE(Showing("UITutorialPopup"));

    // An empty list closes at once rather than standing open with no card.
    router->PushView("UITutorialPopup", {UITutorialPopup::TutorialList{}});
    Frames(40);
    EXPECT_FALSE(Showing("UITutorialPopup"));
}

TEST_F(SessionScreens, TheSensitivityPromptConfirmsOnlyAfterItsDelayAndStoresATenth) {
    // The song under the prompt takes the saved value at once.
    struct Flow final : ITouchSensitivityFlow {
        // Holds the setting as it stood at each call, so an entry with the new value proves that
        // saving came before the handover.
        std::vector<float> handedOver;
        void SetGameMode(GameMode) override {}
        void ApplyTouchSencitive() override {}
        void ApplyTouchConfig() override {
            handedOver.push_back(UserDataAPI::Static()->Setting().TouchNormalSencitive());
        }
    };
    auto flow = std::make_shared<Flow>();
    router->TouchSensitivityFlow = flow;
    // Stored before the push, so that the prompt opens on this value.
    UserDataAPI::Static()->Setting().SetTouchNormalSencitive(1.5f);
    router->PushView("UITouchSensitivity2");
    Frames(30);
    auto& prompt = ViewOf<UITouchSensitivity2>("UITouchSensitivity2");
    EXPECT_EQ(Text("UITouchSensitivity2", "Card/Sensitivity/Value"), "1.5");
    EXPECT_TRUE(prompt._goVFX->ActiveInHierarchy());
    EXPECT_FALSE(prompt._goConfirmButtons[0]->ActiveInHierarchy());
    Tap("UITouchSensitivity2", "Card/Sensitivity/Plus");
    EXPECT_FALSE(prompt._goVFX->ActiveInHierarchy()) << "the first move takes the glow away";
    EXPECT_FALSE(prompt._goConfirmButtons[0]->ActiveInHierarchy()) << "still before 2 s";
    // Tap calls the click handler whether or not the button is visible, so the check that the
    // buttons have appeared has to come before the tap on Confirm.
    Seconds(2);
    ASSERT_TRUE(prompt._goConfirmButtons[0]->ActiveInHierarchy());
    // 2.25 is exact in binary, so ten times it is a true tie at 22.5. It goes to the even 22 and
    // is stored as 2.2; rounding halves up would give 2.3.
    prompt._touchSencitive->sliderSencitive->SetValue(2.25f);
    Tap("UITouchSensitivity2", "Card/Confirm");
    EXPECT_FLOAT_EQ(UserDataAPI::Static()->Setting().TouchNormalSencitive(), 2.2f) << "a half goes to the even tenth";
    EXPECT_THAT(flow->handedOver, ::testing::ElementsAre(2.2f)) << "handed to the running song once it is saved";
    Frames(30);
    EXPECT_FALSE(Showing("UITouchSensitivity2"));
}

// The steps of the buttons are what Confirm saves: a tenth each way, clamped at 1.0 and 3.0.
TEST_F(SessionScreens, ThePromptsPlusAndMinusStepTheValueThatConfirmSaves) {
    UserDataAPI::Static()->Setting().SetTouchNormalSencitive(1.1f);
    router->PushView("UITouchSensitivity2");
    Frames(30);
    // 1.1 goes to 1.2, 1.3 and back to 1.2.
    for (const char* button : {"Plus", "Plus", "Minus"})
        Tap("UITouchSensitivity2", std::string("Card/Sensitivity/") + button);
    EXPECT_EQ(Text("UITouchSensitivity2", "Card/Sensitivity/Value"), "1.2");
    // 1.2 goes to 1.1 and 1.0, and the last two taps stay at the lower limit.
    for (int i = 0; i < 4; ++i) Tap("UITouchSensitivity2", "Card/Sensitivity/Minus");
    EXPECT_EQ(Text("UITouchSensitivity2", "Card/Sensitivity/Value"), "1.0");
    EXPECT_FLOAT_EQ(UserDataAPI::Static()->Setting().TouchNormalSencitive(), 1.1f) << "nothing saved before Confirm";
    // A single step up from the limit gives 1.1, so the taps made at 1.0 were not stored up below
    // it.
    Tap("UITouchSensitivity2", "Card/Sensitivity/Plus");
    // Confirm has its two-second delay here as well.
    Seconds(2);
    Tap("UITouchSensitivity2", "Card/Confirm");
    EXPECT_FLOAT_EQ(UserDataAPI::Static()->Setting().TouchNormalSencitive(), 1.1f);
    EXPECT_TRUE(UserDataAPI::Static()->Setting().IsTouchSencitivityNormalSeted());
}

TEST_F(SessionScreens, TheCalibrationQuestionAppliesOnlyOnApplyAndClosesTheSceneEitherWay) {
    struct Flow final : ITouchSensitivityFlow {
        int applied = 0;
        void SetGameMode(GameMode) override {}
        void ApplyTouchSencitive() override { ++applied; }
        void ApplyTouchConfig() override {}
    };
    auto flow = std::make_shared<Flow>();
    router->TouchSensitivityFlow = flow;
    runtime.Scenes().Register(GameUIManager::kTouchSensitivityScene, [](Engine::Scene&) {});
    // The count of applies runs on over both passes, so Cancel goes first: 0 after it, then 1
    // after Apply. Had Cancel applied anything, the second pass would read 2.
    for (bool apply : {false, true}) {
        // New for each pass, so each closing has to run its own continuation exactly once.
        int continued = 0;
        router->ShowTouchSensitivityScene([&continued] { ++continued; }).Forget();
        // Gives the scene time to open before the question is put over it.
        Seconds(1);
        router->PushView("UIConfirmTouchSencivity");
        Frames(30);
        Tap("UIConfirmTouchSencivity", apply ? "Card/Apply" : "Card/Cancel");
        Seconds(1);
        EXPECT_EQ(flow->applied, apply ? 1 : 0);
        EXPECT_EQ(continued, 1) << "closing the scene runs its opener's continuation";
        EXPECT_FALSE(Showing("UIConfirmTouchSencivity"));
    }
}

// Loads the shipped song table for the tests below. SetUp does not install it as the shared
// instance: the builder takes it as a parameter, and the tests that open the screen install it
// themselves.
struct Recommendations : SessionScreens {
    std::shared_ptr<SongDataConfigAsset> catalogue;
    void SetUp() override {
        SessionScreens::SetUp();
        catalogue = FetchCatalogue(Testing::kShippedCatalogue);
        // A fatal failure in SetUp keeps the test body from running, so the bodies can index the
        // first songs.
        ASSERT_GE(catalogue->AllSongConfigs().size(), 4u) << "the shipped song table";
    }
    void TearDown() override {
        SongDataConfigAsset::ResetInstance();
        SessionScreens::TearDown();
    }
};

TEST_F(Recommendations, NeverThePlayedSongNeverTwiceAndNoMoreThanAsked) {
    const auto& all = catalogue->AllSongConfigs();
    // Six combinations: both origins with no rows, a few, and ten.
    for (bool fromList : {false, true})
        for (int target : {0, 2, 10}) {
            SCOPED_TRACE(testing::Message() << "from the list " << fromList << ", " << target << " rows");
            const SongConfig* played = all[1];
            const auto rows = ResultRecommendations::Build(*catalogue, played, GameMode::Single, target, fromList);
            // At most and not exactly, as there may be fewer fitting songs than asked for. With a
            // target of 0 this alone demands an empty list.
            EXPECT_LE(static_cast<int>(rows.size()), target);
            if (target > 0) EXPECT_FALSE(rows.empty());
            std::set<std::string> ids;
            for (const SongConfig* song : rows) {
                EXPECT_NE(song->songId, played->songId);
                // insert reports false for an id that is already in the set.
                EXPECT_TRUE(ids.insert(song->songId).second) << song->songId << " twice";
            }
        }
}

TEST_F(Recommendations, AfterASongFromTheListItsAuthorsOwnedSongsComeFirst) {
    // A played song whose author has another owned song that was never scored.
    const auto owned = catalogue->GetSongOwnedAndNotPlayedYet(GameMode::Single);
    const SongConfig* played = nullptr;
    const SongConfig* sameAuthor = nullptr;
    // Takes the first pair of different songs by one author; once played is set, the condition
    // keeps later pairs from replacing it.
    for (const SongConfig* a : owned)
        for (const SongConfig* b : owned)
            if (a != b && a->author == b->author && !played) {
                played = a;
                sameAuthor = b;
            }
    ASSERT_NE(played, nullptr) << "the shipped table has two owned songs by one author";
    const auto rows = ResultRecommendations::Build(*catalogue, played, GameMode::Single, 10, true);
    ASSERT_FALSE(rows.empty());
    // Compares authors and not ids, because the author may own further unplayed songs and any of
    // them may lead.
    EXPECT_EQ(rows.front()->author, sameAuthor->author);
    const auto ordinary = ResultRecommendations::Build(*catalogue, played, GameMode::Single, 10, false);
    ASSERT_FALSE(ordinary.empty());
    // The played song is left out: if it heads the owned songs, the second one moves up.
    EXPECT_EQ(ordinary.front()->songId, owned.front() == played ? owned[1]->songId : owned.front()->songId)
        << "otherwise the owned never-scored songs in their own order";
}

// The next-song button starts its song as the next run of the same road: the list's play type and order stay,
// and the new run is not taken for one started from the result's list.
TEST_F(Recommendations, TheNextSongKeepsThePlayTypeAndIsNotTakenForAListStart) {
    // The screen finds the catalogue through the shared instance, so it is installed before the
    // screen opens.
    SongDataConfigAsset::SetInstance(catalogue);
    auto flow = std::make_shared<CoreLoopContextFlow>(std::make_shared<ContentLoaderModule>(), "GamePlay", "Home");
    CoreLoopContextFlow::SetInstance(flow);
    SongSessionContext* played = flow->PlaySong(std::make_shared<Testing::RunSong>());
    // Set on the finished run, so the false expected of the next run shows that the mark is not
    // carried over.
    played->GetGameMeta().SetFromRecommendedSongListResult(true);
    // Values that differ from the "replay" and -1 a replay writes, so finding them unchanged means
    // the button left them alone.
    AnalyticPlayValues::SongPlayType = "result";
    AnalyticPlayValues::SongOrder = 2;
    Frames(2);
    router->GoToScreen("UIGameResult",
                       {std::make_shared<GameResultContext>(SongStatsData{}, SongStatsData{}, false, true)});
    Frames(2);
    auto& result = ViewOf<UIGameResult>("UIGameResult");
    const SongConfig* next = result.NextSongConfig();
    ASSERT_NE(next, nullptr);
    // Bought beforehand, so that no unlocking stands between the button and the start.
    Profile().BuySong(next->songId, GameMode::Single);
    Tap("UIGameResult", "Buttons/Next");
    SongSessionContext* started = flow->SongSessionContext();
    ASSERT_NE(started, played);
    EXPECT_EQ(started->SongConfig()->SongId(), next->songId);
    EXPECT_FALSE(started->GetGameMeta().FromRecommendedSongListResult());
    EXPECT_EQ(AnalyticPlayValues::SongPlayType, "result");
    EXPECT_EQ(AnalyticPlayValues::SongOrder, 2);
    // The rows' covers and the next song's chart are read off the main thread: let them land before the screen
    // goes.
    SettleRequests();
}

// The recommended songs are the home list's own cells in the result's place: today's free song has the home
// list's taller row there too, and a cell's play starts its song as one from the result's list, at its place.
TEST_F(Recommendations, TheRowsAreTheHomeListsCellsWithTodaysFreeSongTallerAndPlayFromTheList) {
    SongDataConfigAsset::SetInstance(catalogue);
    auto flow = std::make_shared<CoreLoopContextFlow>(std::make_shared<ContentLoaderModule>(), "GamePlay", "Home");
    CoreLoopContextFlow::SetInstance(flow);
    flow->PlaySong(std::make_shared<Testing::RunSong>());
    Frames(2);
    const auto owned = catalogue->GetSongOwnedAndNotPlayedYet(GameMode::Single);
    // Row heights are read from the next row's offset, so today's song, the second, needs a row
    // after it.
    ASSERT_GE(owned.size(), 3u);
    const std::string daily = owned[1]->songId;
    // Chosen before the screen opens, because the rows take their heights when the list is filled.
    Profile().UpdateDailyFreeSong(daily);
    router->GoToScreen("UIGameResult",
                       {std::make_shared<GameResultContext>(SongStatsData{}, SongStatsData{}, false, true)});
    Frames(2);
    UIGameResult& result = ViewOf<UIGameResult>("UIGameResult");
    const auto& songs = result.Recommended();
    Engine::RecyclingList* list = result.recommendedList.Get();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->RowCount(), static_cast<int>(songs.size()));
    bool sawDaily = false;
    // Stops one row early: the last row has no successor to measure against.
    for (int row = 0; row + 1 < list->RowCount(); ++row) {
        const bool isDaily = songs[static_cast<std::size_t>(row)]->songId == daily;
        sawDaily |= isDaily;
        // The distance between two offsets holds the row and the gap, so the spacing is taken off:
        // 336 is left for today's song and 260 for the others.
        EXPECT_FLOAT_EQ(list->RowOffset(row + 1) - list->RowOffset(row) - list->spacing, isDaily ? 336.f : 260.f)
            << "row " << row;
    }
    // Without this the loop could pass on ordinary rows alone.
    EXPECT_TRUE(sawDaily);
    ASSERT_FALSE(list->ActiveCells().empty());
    // Cells exist for the rows in view and are keyed by row, which ties each one to its song.
    for (const auto& [row, cell] : list->ActiveCells()) {
        const SongItemView* item = cell ? cell->GetComponent<SongItemView>() : nullptr;
        ASSERT_NE(item, nullptr) << "row " << row;
        EXPECT_EQ(item->Song(), songs[static_cast<std::size_t>(row)]);
    }

    std::vector<std::pair<std::string, SongPlayRequest>> starts;
    // Returning true reports the song as started, while the test merely records the request.
    SongData::SetSessionStarter([&](const SongConfig& song, GameMode, const SongPlayRequest& request) {
        starts.emplace_back(song.songId, request);
        return true;
    });
    // Row 1, the second, is where today's song is expected; at throws if that row has no cell.
    Engine::GameObject& second = *list->ActiveCells().at(1);
    ASSERT_EQ(second.GetComponent<SongItemView>()->ButtonState(), "free");
    second.Find("Card/Buttons/Play")->GetComponent<Engine::Button>()->onClick();
    // The starter refers to a local list, so it is removed before an assertion can leave the test.
    SongData::SetSessionStarter(nullptr);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].first, songs[1]->songId);
    EXPECT_EQ(starts[0].second.placement, "result");
    EXPECT_EQ(starts[0].second.order, 2) << "the second row, counted from 1";
    SettleRequests();
}

}  // namespace
}  // namespace Cadenzo

// The level-up, tune-box, guide, rating and feedback popups, driven through their own buttons.

#include "engine/core/clock.h"
#include "engine/graphics/skeleton.h"
#include "engine/platform/paths.h"
#include "engine/platform/test_folder.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "game/catalogue/player_skin_config.h"
#include "game/catalogue/skin_data.h"
#include "game/online/feedback_store.h"
#include "game/player/user_data_api.h"
#include "game/player/user_data_profile.h"
#include "kit/guide/ftue_guiding_target.h"
#include "kit/skeleton_viewer/spine_graphic_viewer.h"
#include "kit/support/log_capture.h"
#include "screens/progression/level_guiding_steps.h"
#include "screens/progression/ui_feedback.h"
#include "screens/progression/ui_guiding_popup.h"
#include "screens/progression/ui_level_feature_reward.h"
#include "screens/progression/ui_rate_us.h"
#include "screens/progression/ui_text_guiding_duet.h"
#include "screens/progression/ui_tune_box_ad.h"
#include "screens/screen_fixture.h"
#include "sdk/review/in_app_review.h"

namespace Cadenzo {
namespace {

using Toolkit::UIView::ViewData;

// Registers six popups under the names the tests push and keeps the player data directory inside a
// test folder. The paths, user data, review and feedback services and the feedback cooldown all
// outlive a single popup, so each is put back between tests.
struct PopupFixture : Testing::ScreenFixture {
    Engine::Testing::TestFolder folder;
    GameKit::Testing::LogCapture log;

    // The paths are configured first, so both the user data reset and the popups run with the data
    // directory already inside the test folder.
    void SetUp() override {
        Engine::Paths::Configure({.assetRoot = {}, .assetOverride = {}, .dataDir = folder / "data"});
        UserDataAPI::ResetForTests();
        Start({{"UILevelFeatureReward", &BuildUILevelFeatureReward},
               {"UITuneBoxAd", &BuildUITuneBoxAd},
               {"UIGuidingStar", &BuildUIGuidingStar},
               {"UIGuidingDuetMode", &BuildUIGuidingDuetMode},
               {"UIRateUs", &BuildUIRateUs},
               {"UIFeedback", &BuildUIFeedback}});
    }
    // The screen comes down first, while the services and paths that its popups were given are
    // still in place. The paths are cleared last, after the user data reset.
    void TearDown() override {
        ScreenFixture::TearDown();
        UserDataAPI::ResetForTests();
        Sdk::IInAppReview::SetCurrent(nullptr);
        IFeedbackStore::SetCurrent(nullptr);
        // The cooldown is kept outside any one form, so without this a message sent in one test
        // could make the first message of the next count as too fast.
        UIFeedback::ResetCooldown();
        Engine::Paths::Configure({});
    }
    // The two frames after the push let the view be built and take its data, so a caller may read
    // it straight away.
    void Push(const std::string& view, ViewData data) {
        router->PushView(view, std::move(data));
        Frames(2);
    }
    // Runs the click handlers directly instead of tapping by path. The popup must have been pushed
    // before, since the view is looked up and used without a check.
    void ClickLevelButton() {
        ViewOf<UILevelFeatureReward>("UILevelFeatureReward")._button->onClick();
        Frames(1);
    }
};

// --- level-up ---

RewardData Reward(GameItemType type, int amount, std::string id = {}) { return {type, amount, std::move(id), false}; }

// Each row lists the step ids that the popup must report through its callback, in order. The
// second row has four rewards but yields five ids: the level step, two coin steps, the skip-it
// step and the feature step, with nothing for the avatar. The third row shows that neither a skin
// granted before nor the Skipit feature adds a step.
TEST_F(PopupFixture, ALevelRowRunsItsStepsInOrderEachUntilTheButtonAndThenHides) {
    struct Case {
        const char* name;
        LevelRewardData row;
        std::vector<std::string> ids;
        std::vector<std::string> amounts;  // the coin or skip-it text of each reward step
    };
    const std::vector<Case> cases = {
        {"level only", {7, 0, FeatureLevel::Empty, {}}, {"UpgradeLevel"}, {}},
        {"two coin rewards, an avatar and skip-its, then duet",
         {8,
          0,
          FeatureLevel::DualMode,
          {Reward(GameItemType::COIN, 1500), Reward(GameItemType::AVATAR, 0, "a1"), Reward(GameItemType::COIN, 999),
           Reward(GameItemType::SKIPIT, 2)}},
         {"UpgradeLevel", "RewardCoin", "RewardCoin", "RewardSkipit", "FeatureLevel"},
         {"1,500", "999", "2"}},
        {"a skin owned before and the skip-it feature only",
         {9, 0, FeatureLevel::Skipit, {[] {
              // Reward has no parameter for GrantedBefore, so the flag is set on the finished
              // value.
              RewardData skin = Reward(GameItemType::SKIN, 0, "s1");
              skin.GrantedBefore = true;
              return skin;
          }()}},
         {"UpgradeLevel"},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The pushed callback holds a reference to ids for as long as the popup runs, so the list
        // is declared outside the lambda that does the push.
        std::vector<std::string> ids, amounts;
        auto& view = [&]() -> UILevelFeatureReward& {
            Push("UILevelFeatureReward",
                 {c.row, std::any(),
                  std::function<void(const std::string&)>([&](const std::string& id) { ids.push_back(id); })});
            return ViewOf<UILevelFeatureReward>("UILevelFeatureReward");
        }();
        EXPECT_EQ(Text("UILevelFeatureReward", "Steps/Level/Text/Label"),
                  "Congrats!\nYou reached level " + std::to_string(c.row.LevelId));
        // The longest chain here has five steps. The limit of eight turns a chain that never ends
        // into a failed check instead of an endless loop.
        for (std::size_t step = 0; step < 8 && Showing("UILevelFeatureReward"); ++step) {
            // A tap during the entrance ends the step once the entrance is over.
            ClickLevelButton();
            Seconds(1.2);
            // ids[0] is the level step, which was reported before the first click, so the click of
            // pass n brings up ids[n + 1]. In the second row, pass 0 reads "1,500", pass 1 "999"
            // and pass 2 "2", while pass 3 reaches FeatureLevel and reads nothing. Both coin steps
            // write to the same label, so each amount has to be read before the next click.
            if (ids.size() > step + 1 && (ids[step + 1] == "RewardCoin" || ids[step + 1] == "RewardSkipit")) {
                const std::string path =
                    ids[step + 1] == "RewardCoin" ? "Steps/Coins/CoinRoot/Amount" : "Steps/Skipit/SkipitRoot/Amount";
                amounts.push_back(Text("UILevelFeatureReward", path));
            }
            Seconds(1.2);
        }
        EXPECT_EQ(ids, c.ids);
        EXPECT_EQ(amounts, c.amounts);
        EXPECT_FALSE(Showing("UILevelFeatureReward"));
        // A finished chain leaves no handler on the button, so handlers of this show cannot pile
        // up with those of the next one.
        EXPECT_TRUE(view._button->onClick.IsEmpty());

        // Shown again with the row alone: the chain runs without the callback of the show before.
        const std::size_t told = ids.size();
        Push("UILevelFeatureReward", {c.row});
        for (int step = 0; step < 8 && Showing("UILevelFeatureReward"); ++step) {
            ClickLevelButton();
            Seconds(2.4);
        }
        // The hidden popup proves that the second chain ran to its end, and the unchanged count
        // proves that the callback of the first show was dropped.
        EXPECT_FALSE(Showing("UILevelFeatureReward"));
        EXPECT_EQ(ids.size(), told);
    }
}

TEST_F(PopupFixture, ANewSkeletalSkinIsPresentedByItsPlayingFigureAndAnUnknownSkinIsSkipped) {
    std::vector<std::string> ids;
    // Clears the list and plays the whole popup for a row with a single skin reward, so ids holds
    // the steps of the latest run only.
    const auto run = [&](std::string skinId) {
        ids.clear();
        Push("UILevelFeatureReward",
             {LevelRewardData{4, 0, FeatureLevel::Empty, {Reward(GameItemType::SKIN, 0, std::move(skinId))}},
              std::any(), std::function<void(const std::string&)>([&](const std::string& id) { ids.push_back(id); })});
        for (int step = 0; step < 4 && Showing("UILevelFeatureReward"); ++step) {
            ClickLevelButton();
            Seconds(2.4);
        }
    };
    run("skin_beat");  // drawn as a skeleton
    EXPECT_EQ(ids, (std::vector<std::string>{"UpgradeLevel", "RewardSkin"}));
    // The clicks have already gone past the skin step, but the figure keeps the state that the
    // step gave it and can still be examined.
    auto& view = ViewOf<UILevelFeatureReward>("UILevelFeatureReward");
    auto* figure = view.GetGameObject().Find("Steps/Skin/SkinRoot/Figure");
    ASSERT_NE(figure, nullptr);
    EXPECT_TRUE(figure->ActiveSelf());
    EXPECT_FALSE(view.GetGameObject().Find("Steps/Skin/SkinRoot/Image")->ActiveSelf());
    // The skin's preview asset, in its default look of two skins, plays its idle.
    auto& viewer = *figure->GetComponent<Toolkit::SpinePreviewer::SpineGraphicViewer>();
    ASSERT_NE(viewer.GetBuilder(), nullptr);
    EXPECT_EQ(*viewer.GetBuilder()->Skins, (std::vector<std::string>{"default", "accessory"}));
    EXPECT_NE(viewer.currentAnimationState()->Current(0), nullptr) << "the idle plays";
    EXPECT_EQ(Engine::RectOf(*figure).anchoredPosition, SkinData::Instance().GetSkin("skin_beat")->AnchorOffset())
        << "placed by the row's anchor offset";

    // A skin id that the catalogue lacks adds no step and logs one error. The chain still reports
    // its level step.
    run("skin_none");
    EXPECT_EQ(ids, std::vector<std::string>{"UpgradeLevel"});
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "Skin config not found: skin_none"), 1);
}

// The data holds a string where the row is expected, which the popup treats as having no row at
// all: one error, then it hides by itself without a click.
TEST_F(PopupFixture, LevelUpWithoutARowLogsAndHides) {
    Push("UILevelFeatureReward", {std::string("not a row")});
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "UILevelFeatureReward: level reward config is null"), 1);
    Frames(30);
    EXPECT_FALSE(Showing("UILevelFeatureReward"));
}

// A space goes before each capital except one at the very start. In "A1B_C" the B follows a digit
// and the C an underscore, and both still get their space, giving "A1 B_ C".
TEST(LevelGuidingSteps, TheFeatureNameIsSpacedBeforeItsInnerCapitals) {
    EXPECT_EQ(FeatureLevelFTUE::SpacedName("DualMode"), "Dual Mode");
    EXPECT_EQ(FeatureLevelFTUE::SpacedName("Skipit"), "Skipit");
    EXPECT_EQ(FeatureLevelFTUE::SpacedName("A1B_C"), "A1 B_ C");
}

// --- tune box ---

TEST_F(PopupFixture, TuneBoxTicksShowTheDaysProgressAndOnlyTheNewestAnimates) {
    struct Case {
        int count;
        std::vector<UITuneBoxTick::StateTuneBox> states;
        int animating;  // -1: none
    };
    using S = UITuneBoxTick::StateTuneBox;
    // With a count of 1 the first box is ticked and is also the newest, so it animates. With 2 the
    // first tick stands still and the second animates.
    for (const Case& c : std::vector<Case>{{1, {S::Tick, S::Ad, S::Ad}, 0}, {2, {S::Tick, S::Tick, S::Ad}, 1}}) {
        SCOPED_TRACE(c.count);
        int closed = 0;
        Push("UITuneBoxAd", {c.count, std::function<void()>([&] { ++closed; })});
        auto& view = ViewOf<UITuneBoxAd>("UITuneBoxAd");
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(view._tunes[i]->Value(), c.states[i]);
            // Read just after the push, when the newest tick has not yet begun to grow from 0,
            // while an older tick already stands at its full scale of 1.
            const float scale = view._tunes[i]->_punchScale->GetTransform().LocalScale().x;
            if (c.states[i] == S::Tick) EXPECT_EQ(scale, i == c.animating ? 0.f : 1.f) << i;
        }
        EXPECT_EQ(view._textMessage->Text(), UITuneBoxAd::MESSAGE_NORMAL);
        Tap("UITuneBoxAd", "Box/Close");
        Tap("UITuneBoxAd", "Box/Close");  // again, while it fades out
        EXPECT_EQ(closed, 1);
        // Lets the fade finish, so the next count is pushed onto a hidden popup.
        Seconds(1);
    }
}

TEST_F(PopupFixture, TuneBoxWithoutACloseActionHidesAtOnce) {
    Push("UITuneBoxAd", {1});
    Frames(30);
    EXPECT_FALSE(Showing("UITuneBoxAd"));
}

// A count of 0 stands for a completed round: the index reads 3 and the gift message is shown.
// Nothing taps Close here. The popup runs the close action itself some time after the error is
// logged and within the four seconds.
TEST_F(PopupFixture, TheThirdTuneBoxAdWithNoSongToGiveClosesAfterTheGiftThroughItsCloseAction) {
    int closed = 0;
    Push("UITuneBoxAd", {0, std::function<void()>([&] { ++closed; })});
    auto& view = ViewOf<UITuneBoxAd>("UITuneBoxAd");
    EXPECT_EQ(view.TuneBoxIndex(), 3);
    EXPECT_EQ(view._textMessage->Text(), UITuneBoxAd::MESSAGE_GIFT);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "No song found to reward"), 1);
    EXPECT_EQ(closed, 0);
    Seconds(4);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(Showing("UITuneBoxAd"));
}

// --- guides ---

TEST_F(PopupFixture, AGuideLiftsEveryTargetOfItsIdAndRunsItsActionBeforePuttingThemBack) {
    auto& screen = runtime.Scenes().ActiveScene()->CreateObject("Screen");
    std::vector<GameKit::FTUE::FTUEGuidingTarget*> targets;
    // Two targets share the id that the guide looks for and the third has another, so a guide that
    // lifts one target or all three fails the count of 2.
    for (const char* id : {"GuidingDuetMode", "GuidingDuetMode", "Other"}) {
        auto& target = screen.CreateChild(id).AddComponent<GameKit::FTUE::FTUEGuidingTarget>();
        target.TargetId = id;
        targets.push_back(&target);
    }
    // Starts at -1 to tell three outcomes apart: -1 means the action has not run, 0 that it ran
    // after the targets were put back, and 2 that it ran while both were still lifted.
    int lifted = -1;
    Push("UIGuidingDuetMode", {std::function<void()>([&] {
             lifted = int(ViewOf<UIGuidingDuetMode>("UIGuidingDuetMode").CachedTargets().size());
         })});
    Seconds(0.6);
    auto& view = ViewOf<UIGuidingDuetMode>("UIGuidingDuetMode");
    EXPECT_EQ(view.CachedTargets().size(), 2u);
    EXPECT_TRUE(view._popUpGuideTransform->ActiveSelf());
    Tap("UIGuidingDuetMode", "Panel/Ok");
    Seconds(0.2);
    EXPECT_EQ(lifted, -1);  // the action waits for the pop-out and the pause
    Seconds(0.5);
    EXPECT_EQ(lifted, 2);
    EXPECT_TRUE(view.CachedTargets().empty());
    EXPECT_FALSE(Showing("UIGuidingDuetMode"));

    // The line on what unlocks duet mode keeps its text while no level grants it.
    auto& line = *view.GetGameObject().GetComponentInChildren<UITextGuidingDuet>(true);
    EXPECT_EQ(line._text->Text(), "Collect stars         &\nUpgrade your level");
    line.SetText(9, 3);
    EXPECT_EQ(line._text->Text(), "Collect 9         &\nUpgrade to level 3");
}

// --- rating and feedback ---

class FailingReview final : public Sdk::IInAppReview {
public:
    Engine::Task<Sdk::ReviewRequestResult> RequestReviewFlow() override {
        // Puts the failure a frame after the request, so the prompt has to cope with an answer
        // that comes later than the tap.
        co_await Engine::NextFrame();
        co_return Sdk::ReviewRequestResult{Sdk::ReviewErrorCode::NetworkError, {}};
    }
    Engine::Task<Sdk::ReviewErrorCode> LaunchReviewFlow(Sdk::ReviewTicket) override {
        co_return Sdk::ReviewErrorCode::NoError;
    }
    void OpenStorePage() override { ++storePages; }
    int storePages = 0;
};

// Keeps the documents it is given in memory, or fails each Add while fail is set. The test holds
// the store by shared pointer, so it can read the list and flip the flag between sends.
class RecordingStore final : public IFeedbackStore {
public:
    std::optional<std::string> SignedInUserId() const override { return "u1"; }
    Engine::Task<> Add(FeedbackDocument document) override {
        // Thrown inside a coroutine, so it goes to the task's promise. Its text ends the error
        // line that the feedback test counts.
        if (fail) throw std::runtime_error("offline");
        added.push_back(std::move(document));
        co_return;
    }
    std::vector<FeedbackDocument> added;
    bool fail = false;
};

// Covers the three buttons of the prompt in turn. Close runs the action and leaves the player
// unrated, Rate runs it after the failed review request, and Feedback hands it on to the feedback
// form, which runs it when closed.
TEST_F(PopupFixture, EveryWayOutOfTheRatingPromptRunsItsActionOnceAndOnlyRatingOrFeedbackMarksRated) {
    auto review = std::make_shared<FailingReview>();
    Sdk::IInAppReview::SetCurrent(review);
    struct Case {
        const char* button;
        bool rated;
    };
    for (const Case& c : std::vector<Case>{{"Card/Close", false}, {"Card/Rate", true}, {"Card/Feedback", true}}) {
        SCOPED_TRACE(c.button);
        // The profile lasts through all the cases, so the flag is cleared before each one.
        // Otherwise a case could pass on the mark left by an earlier one.
        UserDataProfile::Instance().SetRated(false);
        int closed = 0;
        Push("UIRateUs", {std::function<void()>([&] { ++closed; })});
        Tap("UIRateUs", c.button);
        Tap("UIRateUs", c.button);  // a second tap while hiding counts for nothing
        Seconds(0.5);
        if (std::string(c.button) == "Card/Feedback") {
            EXPECT_EQ(closed, 0);  // the form runs it
            EXPECT_TRUE(Showing("UIFeedback"));
            Tap("UIFeedback", "Card/Close");
            Seconds(0.5);
        }
        EXPECT_EQ(closed, 1);
        EXPECT_FALSE(Showing("UIRateUs"));
        EXPECT_EQ(UserDataProfile::Instance().GetRatingData().isRated, c.rated);
    }
    EXPECT_EQ(review->storePages, 1);  // the failed request falls back to the store page
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "NetworkError"), 1);
}

/// A review whose request ends only when the test says so.
class HeldReview final : public Sdk::IInAppReview {
public:
    Engine::Task<Sdk::ReviewRequestResult> RequestReviewFlow() override {
        // The wait reads a member through this, so the review must outlive the pending request.
        // The test's shared pointer sees to that.
        co_await Engine::Until([this] { return released; });
        co_return Sdk::ReviewRequestResult{Sdk::ReviewErrorCode::NoError, {"t"}};
    }
    Engine::Task<Sdk::ReviewErrorCode> LaunchReviewFlow(Sdk::ReviewTicket) override {
        co_return Sdk::ReviewErrorCode::NoError;
    }
    void OpenStorePage() override {}
    bool released = false;
};

// The request is still pending when the popup is destroyed, so neither running the close action
// nor marking the player as rated may depend on the popup object.
TEST_F(PopupFixture, ARatingPromptGoneDuringTheReviewStillEndsTheHomeWaitAndMarksRated) {
    auto review = std::make_shared<HeldReview>();
    Sdk::IInAppReview::SetCurrent(review);
    UserDataProfile::Instance().SetRated(false);
    int closed = 0;
    Push("UIRateUs", {std::function<void()>([&] { ++closed; })});
    Tap("UIRateUs", "Card/Rate");
    // Must come after the tap, which starts the request, and before released is set, which lets it
    // end.
    Engine::Destroy(&ViewOf<UIRateUs>("UIRateUs").GetGameObject());
    Frames(2);
    review->released = true;
    Frames(3);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(UserDataProfile::Instance().GetRatingData().isRated);
}

// The attempts at 12:00:00 are "ok!", which is sent, and "again", which is refused. At 12:01:01
// "é!" is too short but starts a new wait, so "fine now" at the same instant is refused and the
// store still holds one document. At 12:02:02 the wait is over again and the message reaches the
// failing store.
TEST_F(PopupFixture, FeedbackIsSentOnceAMinuteAndATooShortTextAlsoStartsTheWait) {
    auto store = std::make_shared<RecordingStore>();
    IFeedbackStore::SetCurrent(store);
    // Each attempt pushes the form afresh, so the wait between messages has to survive from one
    // showing to the next.
    const auto send = [&](const std::string& text) {
        Push("UIFeedback", {std::function<void()>([] {})});
        ViewOf<UIFeedback>("UIFeedback")._feedbackInputField->SetText(text);
        Tap("UIFeedback", "Card/Send");
        Seconds(0.5);
    };
    Engine::Clock::Freeze(Engine::DateTime(2026, 6, 10, 12, 0, 0, 0, Engine::DateTimeKind::Utc));
    send("ok!");
    ASSERT_EQ(store->added.size(), 1u);
    EXPECT_EQ(store->added[0].message, "ok!");
    EXPECT_EQ(store->added[0].userId, "u1");
    EXPECT_FALSE(store->added[0].deviceInfo.empty());

    send("again");  // within the minute
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "You sent too fast, please try again later!"), 1);

    Engine::Clock::Freeze(Engine::DateTime(2026, 6, 10, 12, 1, 1, 0, Engine::DateTimeKind::Utc));
    // In UTF-8 this text takes three bytes, so a check that counted bytes would let it through the
    // minimum of 3.
    send("é!");  // two UTF-16 units
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "Message must be at least 3 characters long!"), 1);
    send("fine now");
    EXPECT_EQ(store->added.size(), 1u);

    Engine::Clock::Freeze(Engine::DateTime(2026, 6, 10, 12, 2, 2, 0, Engine::DateTimeKind::Utc));
    store->fail = true;
    send("fails");
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "Failed to send feedback: offline"), 1);
    // TearDown does not touch the clock, so the frozen time is lifted here.
    Engine::Clock::SetSource(nullptr);
}

}  // namespace
}  // namespace Cadenzo

namespace Cadenzo {
namespace {

// Checks two distances that must grow with the screen. On the 1080 wide screen half the canvas
// plus half the part is 540 + 450 = 990, below the 1200 expected, so 1200 acts as a minimum. On
// the 1920 wide one the sum of 1410 is larger and is used.
TEST_F(PopupFixture, SlidAndFlownPartsLeaveTheScreenWhateverItsShape) {
    auto& root = runtime.Scenes().ActiveScene()->CreateObject("Popup");
    auto& canvas = root.AddComponent<Engine::Canvas>();
    canvas.matchWidthOrHeight = 1;  // a canvas as wide as the screen is
    auto& part = root.CreateChild("Part");
    part.GetTransform().EnsureRect().sizeDelta = {900, 200};
    struct Case {
        glm::vec2 screen;
        float x;
    };
    for (const Case& c : std::vector<Case>{{{1080, 1920}, 1200}, {{1920, 1920}, 960 + 450}}) {
        Engine::Canvas::SetRenderSize(c.screen);
        EXPECT_FLOAT_EQ(SlideGuidingStep::OffScreenX(part), c.x) << c.screen.x;
    }
    // The render size is shared by all canvases, so the usual size is put back before the popup is
    // built and again at the end of the test.
    Engine::Canvas::SetRenderSize({1080, 1920});

    Push("UITuneBoxAd", {1, std::function<void()>([] {})});
    auto& box = ViewOf<UITuneBoxAd>("UITuneBoxAd");
    EXPECT_FLOAT_EQ(box.FlyHeight(110), UITuneBoxAd::kGiftFlyHeight);
    Engine::Canvas::SetRenderSize({1080, 2640});  // a tall phone: the canvas is 2640 high
    // Half the canvas height, less the 110 passed in, plus 240 comes to 1450 here. On the 1920
    // high screen the constant kGiftFlyHeight applies.
    EXPECT_FLOAT_EQ(box.FlyHeight(110), 1320 - 110 + 240);
    Engine::Canvas::SetRenderSize({1080, 1920});
}

}  // namespace
}  // namespace Cadenzo

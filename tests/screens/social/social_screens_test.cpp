// The leaderboard, the profile popup and the name editor through the router with their real templates, over a
// local store in a test folder.

#include "engine/core/json_mapping.h"
#include "engine/graphics/texture.h"
#include "engine/platform/paths.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/visual_state_switcher.h"
#include "game/online/cloud_test_support.h"
#include "game/online/display_name_rules.h"
#include "game/online/leaderboard_manager.h"
#include "game/online/rank_estimate.h"
#include "game/player/user_data_api.h"
#include "game/player/user_data_profile.h"
#include "kit/widgets/ui_tab.h"
#include "screens/screen_fixture.h"
#include "screens/social/ui_leader_board.h"
#include "screens/social/ui_profile_edit_name.h"
#include "screens/social/ui_profile_general.h"
#include "screens/social/ui_profile_general_elm.h"
#include "screens/social/ui_profile_status.h"
#include "screens/social/ui_profile_user.h"

#include <filesystem>

namespace Cadenzo {
namespace {

// A test seeds the store, pushes a view, taps, settles and then reads labels. Store answers arrive
// only while frames run, so Until, Await and Settle do the waiting; a plain read straight after a
// tap sees the screen before its load has finished.
struct SocialScreens : Testing::ScreenFixture {
    // The process id and the test's name keep folders apart, so tests running side by side in
    // several processes never share a database.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("social_screens_" + std::to_string(::getpid()) + "_" +
                                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::shared_ptr<CloudConnection> connection;
    std::unique_ptr<LeaderboardManager> boards;

    void SetUp() override {
        // A run that ended before TearDown may have left a folder under the same name, and its old
        // rows would change the boards.
        std::filesystem::remove_all(folder);
        // The data directory is pointed into the test folder before the user data is initialised.
        Engine::Paths::Configure({.assetRoot = {}, .assetOverride = {}, .dataDir = folder});
        UserDataAPI::Instance().Init();
        connection = Testing::Connect(folder / "cloud.db", "me");
        // Built from the connection and the profile, so both come first. It is made the instance
        // before Start, so that the views find it from their first frame.
        boards = std::make_unique<LeaderboardManager>(connection, Profile());
        LeaderboardManager::SetInstance(boards.get());
        Start({{"UILeaderBoard", &BuildUILeaderBoard},
               {"UIProfileUser", &BuildUIProfileUser},
               {"UIProfileEditName", &BuildUIProfileEditName}});
    }
    void TearDown() override {
        // The screens go first, while the manager and the connection they use still exist. The
        // instance pointer is cleared before the manager it points to is destroyed, and the folder
        // is removed last, when the fixture no longer holds its connection to the database inside.
        ScreenFixture::TearDown();
        LeaderboardManager::SetInstance(nullptr);
        boards.reset();
        connection.reset();
        UserDataAPI::ResetForTests();
        Engine::Paths::Configure({});
        std::filesystem::remove_all(folder);
    }
    // Valid only between Init in SetUp and the reset in TearDown, as the pointer from Static() is
    // used unchecked.
    UserDataProfile& Profile() { return UserDataAPI::Static()->Profile(); }

    /// Runs frames, handing the store's answers over, until `done`.
    void Until(const std::function<bool()>& done) {
        // Each step of the wait is one frame, so the screens move on together with the store.
        Testing::PumpUntil([&] { Frames(1); }, done);
    }
    // The task is held here by value while frames run, and its result is read only once it has
    // completed. Seeding through this is therefore finished before the test goes on.
    template <class T>
    T Await(Engine::Task<T> task) {
        Until([&] { return task.IsCompleted(); });
        return task.Result();
    }
    /// Frames until the store has nothing on its way and a few more have passed.
    void Settle() {
        // An answer can make a screen ask for something more, so a single moment with nothing
        // pending is not the end. Each of the ten rounds waits for zero pending answers and then
        // runs one more frame; the comma keeps both inside the loop.
        for (int i = 0; i < 10; ++i) Until([] { return Sdk::PendingDocumentStoreAnswers() == 0; }), Frames(1);
    }
    // Totals rise with the index: SeedLifetime(3, 100) stores p0 with 100, p1 with 101 and p2 with
    // 102, so the last player seeded leads the board.
    void SeedLifetime(int players, std::int64_t lowest, const std::string& country = "vn") {
        for (int i = 0; i < players; ++i)
            Await(connection->Store()->Merge(
                {"UserProfiles",
                 "p" + std::to_string(i),
                 Testing::SeedPlayer("p" + std::to_string(i), lowest + i, country).Document(0, 0),
                 {}}));
    }
    // Writes the count of players that the rank estimate is scaled to. Zero leaves it nothing to
    // work with.
    void SetPlayerCount(int count) {
        Engine::Json main = Engine::Json::MakeObject();
        main.Set("userCount", count);
        Await(connection->Store()->Merge({"GlobalData", "main", main, {}}));
    }
    /// The player's own statistics: "me", with a lifetime total.
    void SetMe(std::int64_t lifetime) {
        Testing::SeedPlayer me("me", lifetime);
        me.name = "Me";
        // Fills the live profile directly and merges nothing into the store. The player's row on a
        // board thus has to be added from the profile, which is why three seeded players give four
        // rows. The assertion on the next line leaves only this helper when it fails, not the
        // test.
        Engine::Json stats = *me.Document(0, 0).Find("generalStatisticsData");
        ASSERT_TRUE(Engine::FromJson(stats, Profile().GetGeneralStatisticsData()).Ok());
    }
    UILeaderBoard& Board() { return ViewOf<UILeaderBoard>("UILeaderBoard"); }
    std::string MyRankText() { return Board().profileStatusMe->rankText->Text(); }
    /// The row widget the list shows for a row, or null when that row is not in view.
    UIProfileStatus_Leaderboard* VisibleRow(int row) {
        // The list reuses a few widgets for many rows, so a row present in Rows() may have no
        // widget. The lookup goes by row index among the cells active now, and an entry whose cell
        // is gone also counts as not in view.
        auto* list = Board().leaderboardScroller->GetGameObject().GetComponent<Engine::RecyclingList>();
        auto it = list->ActiveCells().find(row);
        return it == list->ActiveCells().end() || !it->second ? nullptr
                                                              : it->second->GetComponent<UIProfileStatus_Leaderboard>();
    }
};

// The player's row must own its statistics: if it pointed into the profile, destroying the profile
// below would leave the cached board with a dangling row.
TEST_F(SocialScreens, TheCachedBoardHoldsItsOwnCopyOfThePlayerOnceTheProfileIsGone) {
    SeedLifetime(3, 100);
    SetMe(5000);
    router->PushView("UILeaderBoard", {});
    Frames(2);
    // The view opens on today and the player's country, so both tabs are tapped to reach the
    // global lifetime board.
    Tap("UILeaderBoard", "TimeTabs/AllTime");
    Tap("UILeaderBoard", "AreaTabs/Global");
    Settle();
    const Leaderboard cached = boards->Cached(LeaderboardKind::LifeTime);
    ASSERT_TRUE(cached);
    // The seeded 100, 101 and 102, plus the player, whose 5000 comes first.
    ASSERT_EQ(cached->size(), 4u);

    // The profile's statistics go while the board stays cached; the board still reads the player as loaded.
    UserDataProfile::DestroyInstance();
    EXPECT_EQ(cached->front()->UserId(), "me");
    EXPECT_EQ(cached->front()->UserName(), "Me");
    const auto* window = cached->front()->GetStatsCollectedData(TimeType::Lifetime);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->totalScore, 5000);
    // The open view is read as well as the manager's cache, since its rows must outlive the
    // profile too.
    EXPECT_EQ(Board().Rows().front().data->UserId(), "me");
}

TEST_F(SocialScreens, TheRankIconShowsAMedalPlateForThePodiumOnly) {
    router->PushView("UILeaderBoard", {});
    Settle();
    UIProfileStatus_Leaderboard& bar = *Board().profileStatusMe;
    // The plate's colour sits on the same object as the switcher and is read afresh on each call,
    // because every change of state may recolour it.
    const auto plate = [&] { return bar.rankIconVS->GetGameObject().GetComponent<Engine::Image>()->GetColor(); };
    ASSERT_EQ(bar.rankIconVS->CurrentState(), "no_rank");
    // The colour before any rank is given is the reference for "no medal".
    const Engine::Color plain = plate();
    std::vector<Engine::Color> podium;
    // Rank 4 is the first one past the podium. It follows rank 3 on the same bar, so the bronze
    // plate must also be taken away again.
    for (const auto& [rank, state] : std::vector<std::pair<int, std::string>>{
             {1, "rank_1"}, {2, "rank_2"}, {3, "rank_3"}, {4, "no_rank"}, {151, "no_rank"}}) {
        SCOPED_TRACE(rank);
        bar.SetRank(rank);
        EXPECT_EQ(bar.rankIconVS->CurrentState(), state);
        EXPECT_EQ(bar.rankText->Text(), std::to_string(rank));
        if (rank <= 3) {
            EXPECT_NE(plate(), plain);
            podium.push_back(plate());
        } else {
            EXPECT_EQ(plate(), plain);
        }
    }
    // All three pairs are compared: first against second and second against third would still let
    // first and third be alike.
    EXPECT_TRUE(podium[0] != podium[1] && podium[1] != podium[2] && podium[0] != podium[2]) << "three medals";
    // A medal is put on before each of the two calls below, so that they have something to remove.
    // On a bar already plain the checks would pass without either call doing its work.
    bar.SetRank(1);
    bar.SetTopPercent(12);
    EXPECT_EQ(bar.rankIconVS->CurrentState(), "no_rank");
    bar.SetRank(2);
    bar.PlayRankCaculating();
    EXPECT_EQ(bar.rankIconVS->CurrentState(), "no_rank");
    EXPECT_EQ(plate(), plain);
}

// The plate behind a row's score is refitted to the score a frame after each Init, as a reused row changes it.
TEST_F(SocialScreens, TheScorePlateFollowsTheScoreOfEachInit) {
    router->PushView("UILeaderBoard", {});
    Settle();
    UIProfileStatus_Leaderboard& bar = *Board().profileStatusMe;
    Engine::GameObject& score = bar.scoreText->GetGameObject();
    Engine::GameObject& plate = *bar.GetGameObject().Find("ScorePlate");
    // One copy of the statistics serves all three calls, so the window's total is the only thing
    // that changes between them.
    auto me = std::make_shared<const GeneralStatisticsData>(Profile().GetGeneralStatisticsData());
    std::vector<float> widths;
    // One digit, then nine, then two: the plate has to grow and afterwards shrink on the same bar.
    for (const std::int64_t total : {std::int64_t(7), std::int64_t(123456789), std::int64_t(42)}) {
        SCOPED_TRACE(total);
        StatsCollectedData stats;
        stats.totalScore = total;
        bar.Init(false, me, stats);
        // The frame's drawing lays the new text out; the plate follows it a frame later.
        Board().ViewCanvas()->UpdateLayout();
        Frames(1);
        const float text = Engine::RectOf(score).sizeDelta.x;
        EXPECT_GT(text, 0);
        // The plate is 36 units wider than the text, so a score 50 units wide gets a plate of 86.
        EXPECT_EQ(Engine::RectOf(plate).sizeDelta.x, text + 36);
        widths.push_back(Engine::RectOf(plate).sizeDelta.x);
    }
    EXPECT_GT(widths[1], widths[0] + 100);
    EXPECT_LT(widths[2], widths[1]) << "a shorter score shrinks it again";
}

TEST_F(SocialScreens, AFullBoardWithoutThePlayerShowsTheEstimateOnlyWhenOneCouldBeMade) {
    // The totals run from 10000 to 10199, which fills the board with 200 rows that all beat the
    // player's 5000.
    SeedLifetime(200, 10000);
    SetMe(5000);
    SetPlayerCount(0);  // no players counted: nothing can be estimated
    router->PushView("UILeaderBoard", {});
    Frames(2);
    Tap("UILeaderBoard", "TimeTabs/AllTime");
    Tap("UILeaderBoard", "AreaTabs/Global");
    Settle();
    ASSERT_EQ(Board().Rows().size(), 200u) << "the player is not listed";
    EXPECT_EQ(MyRankText(), "...") << "a failed calculation is neither shown as Top 1% nor kept";

    SetPlayerCount(1000);
    // Leaving for the other area and coming back is what runs the estimate again; a tap on the tab
    // already selected does nothing.
    Tap("UILeaderBoard", "AreaTabs/MyCountry");
    Settle();
    Tap("UILeaderBoard", "AreaTabs/Global");  // the board comes from the cache; the estimate runs again
    Settle();
    std::vector<std::int64_t> scores;
    // Listed from 10199 down to 10000, best first, as the board orders them.
    for (int i = 199; i >= 0; --i) scores.push_back(10000 + i);
    // The expected number comes from the same functions the screen relies on, so this checks which
    // inputs reach them and how the result is shown, not the formula itself.
    const int expected = ShownTopPercent(GetExtrapolatedRank(5000, scores, 200, 90, 1000));
    EXPECT_EQ(MyRankText(), "<size=48>Top\n" + std::to_string(expected) + "%</size>");
    // Without rich text the size tags would appear as letters in the label.
    EXPECT_TRUE(Board().profileStatusMe->rankText->richText);

    // Kept for the board: a later change of the count does not change what is shown.
    SetPlayerCount(500000);
    Tap("UILeaderBoard", "AreaTabs/MyCountry");
    Settle();
    Tap("UILeaderBoard", "AreaTabs/Global");
    Settle();
    EXPECT_EQ(MyRankText(), "<size=48>Top\n" + std::to_string(expected) + "%</size>");
}

TEST_F(SocialScreens, APlayerAboveEveryRowOrAloneIsListedFirst) {
    SeedLifetime(3, 100, "us");  // none of them in the player's country
    SetMe(5000);
    router->PushView("UILeaderBoard", {});
    Frames(2);
    Tap("UILeaderBoard", "TimeTabs/AllTime");
    Settle();
    // The country board has no seeded rows, so the player is its only one.
    ASSERT_EQ(Board().Rows().size(), 1u) << "a board that is not full lists the player, also alone";
    EXPECT_EQ(MyRankText(), "1");
    Tap("UILeaderBoard", "AreaTabs/Global");
    Settle();
    // The same three players count here whatever their country; the best of them has 102, so 5000
    // stays in front.
    ASSERT_EQ(Board().Rows().size(), 4u);
    EXPECT_EQ(Board().Rows().front().data->UserId(), "me");
    EXPECT_EQ(MyRankText(), "1");
}

TEST_F(SocialScreens, EachTabRowKeepsOneTabSelectedAndATapOnItChangesNothing) {
    SeedLifetime(3, 100);
    SetMe(5000);
    // Joins the ids of all selected tabs, so one comparison checks both that the right tab is on
    // and that no other is: two selected tabs would read "time_today;time_alltime;".
    const auto on = [](const std::vector<Engine::Handle<GameKit::UITab>>& tabs) {
        std::string ids;
        for (const auto& tab : tabs)
            if (tab->IsOn()) ids += tab->TabId() + ";";
        return ids;
    };
    router->PushView("UILeaderBoard", {});
    Frames(2);
    EXPECT_EQ(on(Board().timeTabs), "time_today;");
    EXPECT_EQ(on(Board().countryTabs), "country_my;");

    Tap("UILeaderBoard", "TimeTabs/AllTime");
    Settle();
    EXPECT_EQ(on(Board().timeTabs), "time_alltime;");
    EXPECT_EQ(on(Board().countryTabs), "country_my;");
    // The key pairs the time tab with the area tab, so changing one keeps the other's part.
    EXPECT_EQ(Board().CurrentKey(),
              UILeaderBoard::Key(UILeaderBoard::TIME_TAB_ALLTIME_ID, UILeaderBoard::COUNTRY_TAB_MY_ID));
    ASSERT_EQ(MyRankText(), "1");
    Tap("UILeaderBoard", "TimeTabs/AllTime");
    // Read before any Settle, because a finished load would have put the rank back and hidden that
    // it ran. The tap on Global below shows the contrast: there the text is "..." at once.
    EXPECT_EQ(MyRankText(), "1") << "no new load: it would put the status bar back to \"...\"";

    Tap("UILeaderBoard", "AreaTabs/Global");
    EXPECT_EQ(on(Board().countryTabs), "country_global;");
    EXPECT_EQ(MyRankText(), "...");
    Settle();
    // Hidden and pushed again, the view must come back with both of the tabs chosen last, not with
    // the ones it first opened on.
    router->HideViewByName("UILeaderBoard", true);
    Frames(2);
    router->PushView("UILeaderBoard", {});
    Settle();
    EXPECT_EQ(on(Board().timeTabs), "time_alltime;") << "the pair is kept between shows";
    EXPECT_EQ(on(Board().countryTabs), "country_global;");
    EXPECT_EQ(MyRankText(), "1");
}

TEST_F(SocialScreens, ABannerShowsOnlyWhenTheGameShipsAPictureOfThatName) {
    const std::filesystem::path assets = folder / "assets";
    std::filesystem::create_directories(assets / "resources" / "Banners");
    // Four by two pixels of four bytes each: 32 bytes.
    const std::vector<std::uint8_t> pixels(4 * 2 * 4, 200);
    std::string error;
    ASSERT_TRUE(Engine::SavePng((assets / "resources" / "Banners" / "Banner_2.png").string(), 4, 2, pixels, error));
    std::filesystem::create_directories(assets / "resources" / "Avatars");
    // A real picture outside the banner folder. Without it "../Avatars/x" would find nothing
    // anyway, and the case would not show that such an id is turned down.
    ASSERT_TRUE(Engine::SavePng((assets / "resources" / "Avatars" / "x.png").string(), 4, 2, pixels, error));
    // From here on the pictures are looked up in the test's own folder; the data directory stays
    // as SetUp had it.
    Engine::Paths::Configure({.assetRoot = assets, .assetOverride = {}, .dataDir = folder});

    const struct {
        const char* bannerId;
        bool shown;
    } cases[] = {
        {"Banner_2", true}, {"Banner_9", false}, {"", false}, {"../Avatars/x", false}, {"Banner_2.png", false}};
    // Each case gets new statistics and a new show, and the banner's object is checked for being
    // switched on, so a banner shown by the first case must be gone in the second.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bannerId);
        Testing::SeedPlayer other("other", 10);
        Engine::Json json = *other.Document(0, 0).Find("generalStatisticsData");
        json.Set("bannerId", c.bannerId);
        auto stats = std::make_shared<GeneralStatisticsData>();
        ASSERT_TRUE(Engine::FromJson(json, *stats).Ok());
        router->PushView("UIProfileUser", {std::shared_ptr<const GeneralStatisticsData>(stats), false});
        Frames(3);
        auto& popup = ViewOf<UIProfileUser>("UIProfileUser");
        EXPECT_EQ(popup._uiProfileStatus->_userBannerImage->GetGameObject().ActiveSelf(), c.shown);
        router->HideViewByName("UIProfileUser", true);
        Frames(2);
    }

    // The leaderboard's rows show the same: here the player's own status bar.
    Engine::Json mine = *Testing::SeedPlayer("me", 5000).Document(0, 0).Find("generalStatisticsData");
    mine.Set("bannerId", "Banner_2");
    ASSERT_TRUE(Engine::FromJson(mine, Profile().GetGeneralStatisticsData()).Ok());
    router->PushView("UILeaderBoard", {});
    Frames(2);
    EXPECT_TRUE(Board().profileStatusMe->bannerImage->GetGameObject().ActiveSelf());
    // Lets the board's load finish before TearDown takes the manager and the store away.
    Settle();
}

TEST_F(SocialScreens, TheCountryTabNamesTheCountryOnceKnownAndIsNeverBlank) {
    const auto countryTab = [&] { return Board().countryText->Text(); };
    router->PushView("UILeaderBoard", {});
    Frames(2);
    EXPECT_EQ(countryTab(), "My country") << "offline, before any lookup";

    // The second value is the country's name, and it is what the tab shows. The view is hidden and
    // pushed again so that a new show picks it up.
    Profile().GetGeneralStatisticsData().SetLocationData(Profile(), {"vn", "Vietnam", ""});
    router->HideViewByName("UILeaderBoard", true);
    Frames(2);
    router->PushView("UILeaderBoard", {});
    Frames(2);
    EXPECT_EQ(countryTab(), "Vietnam");

    // Set once known: a later change of location is not shown.
    Profile().GetGeneralStatisticsData().SetLocationData(Profile(), {"us", "United States", ""});
    router->HideViewByName("UILeaderBoard", true);
    Frames(2);
    router->PushView("UILeaderBoard", {});
    Frames(2);
    EXPECT_EQ(countryTab(), "Vietnam");
    Settle();  // the changed location reaches the store before the folder goes
}

// Another player's profile is read-only: the guest look has neither the edit-name nor the avatar button; the
// player's own shows both.
TEST_F(SocialScreens, ProfileShowsNoMadeUpJoinDateAndOnlyTheOwnerMayRenameOrChangeTheAvatar) {
    // Zero stands for an unknown date. The other value lies well inside 2023, so the year is the
    // same in every time zone while the day may not be; only the year is checked.
    EXPECT_EQ(UIProfileGeneral::GetJoinDateToEpochString(0), "-");
    EXPECT_NE(UIProfileGeneral::GetJoinDateToEpochString(1700000000).find("/2023"), std::string::npos);

    Testing::SeedPlayer other("other", 10);
    // The tags are part of the typed name and have to appear as plain characters.
    other.name = "<b>Rival</b>";
    auto stats = std::make_shared<GeneralStatisticsData>();
    ASSERT_TRUE(Engine::FromJson(*other.Document(0, 0).Find("generalStatisticsData"), *stats).Ok());
    // A part that is missing counts as not shown, just like one under an inactive parent. The
    // owner's half of the test finds the same two button paths, which proves that they exist.
    const auto shown = [&](const char* path) {
        const Engine::GameObject* part =
            ViewOf<UIProfileUser>("UIProfileUser")._uiProfileStatus->GetGameObject().Find(path);
        return part && part->ActiveInHierarchy();
    };
    router->PushView("UIProfileUser", {std::shared_ptr<const GeneralStatisticsData>(stats), false});
    Frames(3);
    auto& popup = ViewOf<UIProfileUser>("UIProfileUser");
    EXPECT_EQ(popup._uiProfileStatus->_userNameText->Text(), "<b>Rival</b>#1")
        << "another player's name is shown as typed";
    EXPECT_EQ(popup._uiProfileGeneral->_eJoinDate->_valueText->Text(), "-");
    EXPECT_EQ(popup._uiProfileStatus->_userStatusVS->CurrentState(), "Guest");
    EXPECT_FALSE(shown("NameRow/EditName"));
    EXPECT_FALSE(shown("Avatar/AvatarButton"));
    EXPECT_TRUE(shown("Avatar")) << "the avatar itself still shows";
    router->HideViewByName("UIProfileUser", true);
    Frames(2);

    // The statistics are passed directly here and through a shared pointer above, so both forms of
    // the argument are covered. The reference taken for the guest is used again, as the router
    // shows the same view object.
    router->PushView("UIProfileUser", {Profile().GetGeneralStatisticsData(), true});
    Frames(3);
    EXPECT_EQ(popup._uiProfileStatus->_userStatusVS->CurrentState(), "Owner");
    EXPECT_TRUE(shown("NameRow/EditName"));
    EXPECT_TRUE(shown("Avatar/AvatarButton"));
}

TEST_F(SocialScreens, ARefusedNameShakesTheEditorAndSendsNothing) {
    router->PushView("UIProfileEditName", {});
    Frames(3);
    auto& editor = ViewOf<UIProfileEditName>("UIProfileEditName");
    // Taken before any shake, as the place the field has to return to.
    const glm::vec2 rest = Engine::RectOf(*editor.invalidNameShake).anchoredPosition;
    // With its spaces removed this name is a single letter.
    editor.inputFieldName->SetText(" x ", false);
    editor.OnApplyButtonClick();
    Frames(2);
    EXPECT_NE(Engine::RectOf(*editor.invalidNameShake).anchoredPosition, rest);
    EXPECT_EQ(editor.messageText->Text(), DisplayNameRules::MESSAGE_INVALID_NAME);
    // If a second shake took the shifted position as its start, the field would end up off its
    // place.
    editor.OnApplyButtonClick();  // again while it shakes: it still comes to rest where it began
    // Long enough for the shake to be over.
    Seconds(0.3);
    EXPECT_EQ(Engine::RectOf(*editor.invalidNameShake).anchoredPosition, rest);
    EXPECT_FALSE(editor.blockingUI->ActiveSelf()) << "nothing was sent";
    EXPECT_TRUE(Showing("UIProfileEditName"));
}

TEST_F(SocialScreens, ARenameTakesANumberClosesTheEditorAndShowsOnTheBoardAtOnce) {
    // Current only while the rename runs.
    CloudConnection::SetCurrent(connection);
    SetMe(5000);
    router->PushView("UILeaderBoard", {});
    Frames(2);
    Tap("UILeaderBoard", "TimeTabs/AllTime");
    Settle();
    router->PushView("UIProfileEditName", {});
    Frames(3);
    auto& editor = ViewOf<UIProfileEditName>("UIProfileEditName");
    editor.inputFieldName->SetText("  Nova ", false);
    editor.OnApplyButtonClick();
    Settle();
    // Cleared before the checks, because the ASSERT_NE below ends the test when it fails and would
    // leave this connection current for the next one.
    CloudConnection::SetCurrent(nullptr);
    EXPECT_FALSE(Showing("UIProfileEditName"));
    EXPECT_EQ(Profile().GetGeneralStatisticsData().UserNameCombined(), "Nova#1") << "stored trimmed, with its number";
    // The board lay under the editor all the time and was not pushed again, so the new name must
    // have reached it while it was open.
    EXPECT_EQ(Board().profileStatusMe->userNameText->Text(), "Nova");
    // No other players are seeded, so row 0 is the player's.
    ASSERT_NE(VisibleRow(0), nullptr);
    EXPECT_EQ(VisibleRow(0)->userNameText->Text(), "Nova") << "the player's row, without a reload";
}

// The check is a static function of the typed and the current name, so no screens or store are
// needed.
TEST(UIProfileEditNameRules, TheCurrentNameInAnyCaseAndBadLengthsAreRefused) {
    using Reason = UIProfileEditName::FailedReason;
    struct Case {
        const char* typed;
        Reason reason;
    };
    // The current name is "User". One letter is too short and the 21 letters from a to u are too
    // many, while the four of "Nova" pass.
    for (const Case& c : std::vector<Case>{{"user", Reason::SameName},
                                           {"USER", Reason::SameName},
                                           {"u", Reason::InvalidName},
                                           {"abcdefghijklmnopqrstu", Reason::InvalidName},
                                           {"Nova", Reason::None}})
        EXPECT_EQ(UIProfileEditName::ValidateName(c.typed, "User"), c.reason) << c.typed;
}

}  // namespace
}  // namespace Cadenzo

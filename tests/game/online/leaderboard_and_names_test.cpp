/*
 * Checks display names, numbered user names, leaderboards and the cloud start of a profile, with
 * the games of a test sharing one SQLite file. Most tests seed profile documents through the
 * store, set the live statistics of the player "me", then await a board and compare its order. A
 * board is built from cloud rows, after which the player's own row is replaced by the live one.
 * The clock is virtual, so the five-minute life of a cached board is tested by running frames.
 * Dates are fixed around 10 June 2026, which the seeded windows must match to count.
 */
#include "cloud_test_support.h"
#include "game/game_test_world.h"
#include "game/online/cloud_profile_adapter.h"
#include "game/online/display_name_rules.h"
#include "game/online/leaderboard_manager.h"
#include "game/online/unique_name_check.h"
#include "game/player/player_data_fixture.h"
#include "kit/time/timer_extension.h"

#include <gtest/gtest.h>

namespace Cadenzo::Testing {
namespace {

using GameKit::TimerExtension;

// The connection signs in as "me", the same id that `SetMe` writes into the live statistics; a
// board finds the player's own row by that match. `file` is kept so that a test can open a second
// connection on the same data.
class CloudGameTest : public PlayerDataTest {
protected:
    void SetUp() override {
        PlayerDataTest::SetUp();
        file = folder.Path() / "shared.db";
        connection = Connect(file, "me");
        CloudConnection::SetCurrent(connection);
        profile = &StartUp();
    }
    void TearDown() override {
        CloudConnection::SetCurrent(nullptr);
        PlayerDataTest::TearDown();
    }
    template <class T>
    T Await(Engine::Task<T> task) {
        // Each turn runs one frame of a sixtieth of a second, so awaiting also moves the virtual
        // clock on a little. An exception in the task comes out of `Result`.
        PumpUntil([&] { Run(1.0 / 60, 1.0 / 60); }, [&] { return task.IsCompleted(); });
        return task.Result();
    }
    // Must name the same day as the fixture's clock, or the seeded daily totals would belong to
    // another day.
    std::int64_t DayStart() { return TimerExtension::ToEpoch(TimerExtension::GetStartOfDay(UtcAt(2026, 6, 10), true)); }
    std::int64_t WeekStart() {
        return TimerExtension::ToEpoch(TimerExtension::GetStartOfWeek(UtcAt(2026, 6, 10), true));
    }
    void Seed(const SeedPlayer& player) {
        // The last argument stays empty. The document is written under the player's id, so seeding
        // the same id twice touches one document.
        Await(connection->Store()->Merge({"UserProfiles", player.id, player.Document(DayStart(), WeekStart()), {}}));
    }
    /// The live statistics of this game's player, with a lifetime and today's window.
    void SetMe(std::int64_t lifetime, std::optional<std::int64_t> today, const std::string& country = "vn") {
        // Changes only the statistics in memory. Nothing goes to the cloud until a test calls the
        // adapter, which lets the live row and the cloud row differ on purpose.
        SeedPlayer me("me", lifetime, country);
        me.name = "Me";
        if (today) me.daily = {{*today, TimerExtension::ToEpoch(UtcAt(2026, 6, 10, 11))}};
        // `Find` points into a temporary document, so its result is copied within this same
        // statement.
        Engine::Json stats = *me.Document(DayStart(), WeekStart()).Find("generalStatisticsData");
        ASSERT_TRUE(Engine::FromJson(stats, profile->GetGeneralStatisticsData()).Ok());
    }
    std::vector<std::string> Ids(const Leaderboard& board) {
        std::vector<std::string> ids;
        for (const auto& row : *board) ids.push_back(row->UserId());
        return ids;
    }

    std::filesystem::path file;
    std::shared_ptr<CloudConnection> connection;
    UserDataProfile* profile = nullptr;
};

// Bytes would give other answers: one wide character takes three bytes but counts one unit and is
// too short, while two accented letters take four bytes and count two. At the upper end, 19
// letters and one character of two units make 21, one too many.
TEST(DisplayNameRules, LengthIsCountedInTextUnitsWithinTwoToTwenty) {
    struct Case {
        const char* typed;
        const char* trimmed;
        bool valid;
    };
    for (const Case& c :
         std::vector<Case>{{"", "", false},
                           {"   ", "", false},
                           {"a", "a", false},
                           {" ab ", "ab", true},
                           {"abcdefghijklmnopqrst", "abcdefghijklmnopqrst", true},
                           {"abcdefghijklmnopqrstu", "abcdefghijklmnopqrstu", false},
                           {"\xC3\xA9\xC3\xA9", "\xC3\xA9\xC3\xA9", true},  // two accented letters
                           {"\xE6\x97\xA5", "\xE6\x97\xA5", false},         // one wide character
                           // a character beyond the basic plane counts two units
                           {"\xF0\x9F\x8E\xB5", "\xF0\x9F\x8E\xB5", true},
                           {"abcdefghijklmnopqrs\xF0\x9F\x8E\xB5", "abcdefghijklmnopqrs\xF0\x9F\x8E\xB5", false},
                           // no-break, ideographic and line-separator spaces are white space too
                           {"\xC2\xA0"
                            "ab\xE3\x80\x80\xE2\x80\xA8",
                            "ab", true},
                           {"\xE3\x80\x80 \xC2\xA0", "", false}}) {
        std::string trimmed = DisplayNameRules::Trim(c.typed);
        EXPECT_EQ(trimmed, c.trimmed) << c.typed;
        // Length is judged on the trimmed text, so three blanks count as nothing and " ab " as
        // two.
        EXPECT_EQ(DisplayNameRules::HasValidLength(trimmed), c.valid) << c.typed;
    }
    EXPECT_NE(DisplayNameRules::MESSAGE_INVALID_NAME.find("2 and 20"), std::string_view::npos);
}

TEST_F(CloudGameTest, NamesGetOneNumberEachAndANameThatIsNoIdIsRefused) {
    auto other = Connect(file, "other");
    std::vector<Engine::Task<std::pair<bool, int>>> asked;
    // All eight requests are open before the first is awaited, from two connections in turn. The
    // set drops duplicates, so eight different numbers in it prove that no two requests got the
    // same one.
    for (int i = 0; i < 8; ++i) {
        CloudConnection::SetCurrent(i % 2 ? connection : other);
        asked.push_back(UniqueNameCheck::GetAndUpdateNameIndex("User"));
    }
    std::set<int> numbers;
    for (auto& task : asked) numbers.insert(Await(task).second);
    EXPECT_EQ(numbers, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(Await(UniqueNameCheck::GetAndUpdateNameIndex("user")), std::pair(true, 1)) << "letter case counts";
    // A refused name gives false and 0; real numbers start at 1.
    for (const char* bad : {"a/b", ".", ".."})
        EXPECT_EQ(Await(UniqueNameCheck::GetAndUpdateNameIndex(bad)), std::pair(false, 0)) << bad;

    profile->GetGeneralStatisticsData().SetUserNameAndUniqueIndex(*profile, "Old", 3);
    // A refused rename must leave both parts of the old name as they were, so the number 3 stays
    // too.
    EXPECT_FALSE(Await(profile->TryUpdateUserName("a/b")));
    EXPECT_EQ(profile->GetGeneralStatisticsData().UserNameCombined(), "Old#3");
    std::string announced;
    profile->OnUserNameChanged.Add(
        std::function<void(const std::string&)>([&](const std::string& name) { announced = name; }));
    EXPECT_TRUE(Await(profile->TryUpdateUserName("User")));
    // Eight numbers of "User" are taken above and "user" counts apart, so the next one is 9.
    // Listeners hear the plain name, without the number.
    EXPECT_EQ(profile->GetGeneralStatisticsData().UserNameCombined(), "User#9");
    EXPECT_EQ(announced, "User");

    // Without a connection there is no number, and the log says why.
    CloudConnection::SetCurrent(nullptr);
    LogCapture log;
    EXPECT_EQ(Await(UniqueNameCheck::GetAndUpdateNameIndex("User")), std::pair(false, 0));
    EXPECT_TRUE(log.Has("UniqueNameCheck: error : "));
}

TEST_F(CloudGameTest, TwoGamesOnOneFileBecomeUserOneAndTwoAndSeeEachOthersScores) {
    // The second game writes its document through its own connection, as its push would.
    auto other = Connect(file, "other");
    CloudConnection::SetCurrent(other);
    auto [ok2, first] = Await(UniqueNameCheck::GetAndUpdateNameIndex("User"));
    CloudConnection::SetCurrent(connection);
    auto [ok1, second] = Await(UniqueNameCheck::GetAndUpdateNameIndex("User"));
    EXPECT_EQ(std::pair(first, second), std::pair(1, 2));
    Await(other->Store()->Merge({"UserProfiles", "other", SeedPlayer("other", 500).Document(0, 0), {}}));

    SetMe(300, std::nullopt);
    CloudProfileAdapter adapter(connection);
    // Uploads the total of 300, which the live statistics then overtake.
    EXPECT_EQ(Await(adapter.UpdateData(*profile)), ServerUpdateType::AddNew);

    SetMe(400, std::nullopt);  // played since the upload
    LeaderboardManager boards(connection, *profile);
    auto board = Await(boards.GetLifeTimeLeaderboard());
    EXPECT_EQ(Ids(board), (std::vector<std::string>{"other", "me"}));
    EXPECT_EQ(board->at(1)->GetStatsCollectedData(TimeType::Lifetime)->totalScore, 400) << "the local row, fresher";
    // If the board held the live object itself, a cached list would change while the player plays,
    // and its order would no longer fit its totals.
    EXPECT_NE(board->at(1).get(), &profile->GetGeneralStatisticsData()) << "a copy: the board is cached";
}

TEST_F(CloudGameTest, SixBoardsOverTwoHundredAndFiftyPlayers) {
    std::int64_t yesterday = TimerExtension::ToEpoch(UtcAt(2026, 6, 9, 12));
    std::int64_t today = TimerExtension::ToEpoch(UtcAt(2026, 6, 10, 9));
    for (int i = 0; i < 250; ++i) {
        // Lifetime totals run from 1000 to 1249. Every fifth player is of "us", which leaves 200
        // of "vn".
        SeedPlayer p("p" + std::to_string(i), 1000 + i, i % 5 == 0 ? "us" : "vn");
        if (i % 2 == 0) p.daily = {{100 + i, today}};
        // The document's own day field still names today, as `Document` fills it from `DayStart`;
        // only the time inside the window tells that the score is old. Without that second check
        // p7 would lead the board with 99999.
        if (i == 7) p.daily = {{99999, yesterday}};  // a window of an earlier day: skipped
        if (i % 3 == 0) p.weekly = {{200 + i, today}};
        Seed(p);
    }
    SetMe(1100, 5);  // lifetime rank 150 of 251; today's lowest
    LeaderboardManager boards(connection, *profile);

    auto lifetime = Await(boards.GetLifeTimeLeaderboard());
    // The 200 best are p249 down to p50. The player is added to them without pushing one out.
    ASSERT_EQ(lifetime->size(), 201u) << "200 rows and the player";
    EXPECT_EQ(lifetime->front()->UserId(), "p249");
    // Players p249 to p101 make 149 rows above 1100, so the player sits at index 149. p100 has
    // 1100 too and comes after: on a tie the player goes first.
    EXPECT_EQ(lifetime->at(149)->UserId(), "me");

    auto country = Await(boards.GetLifeTimeLeaderboardCountry());
    // The 200 players of "vn" and the player, who is of "vn" as well.
    EXPECT_EQ(country->size(), 201u);
    for (const auto& row : *country) EXPECT_EQ(row->CountryCode(), "vn");

    auto daily = Await(boards.GetDailyUtcLeaderboard());
    // The lowest daily total is p0's 100, and the player has 5, so no row is added for them.
    EXPECT_EQ(daily->size(), 125u) << "the even players; p7's window is of yesterday; the player scores below all";
    EXPECT_EQ(daily->front()->UserId(), "p248");
    EXPECT_TRUE(log.Count(Engine::LogLevel::Error, "stats is null or time is out of date for user p7") > 0);
    for (const auto& row : *daily) EXPECT_NE(row->UserId(), "me");

    auto dailyLocal = Await(boards.GetDailyLocalTimeLeaderboard());
    // Of the 125 even players, the 25 whose number divides by ten are of "us". The local-time
    // board is limited to the player's country, the UTC board is not.
    EXPECT_EQ(dailyLocal->size(), 100u) << "the even players of vn";
    auto weekly = Await(boards.GetWeeklyUtcLeaderboard());
    // Multiples of three from 0 to 249 are 84. The player has no weekly window and is not added.
    EXPECT_EQ(weekly->size(), 84u);
    EXPECT_EQ(weekly->front()->UserId(), "p249");
    auto weeklyLocal = Await(boards.GetWeeklyLocalTimeLeaderboard());
    // 84 less the 17 multiples of fifteen, which are of "us".
    EXPECT_EQ(weeklyLocal->size(), 67u) << "every third player, of vn";

    // Cached: the same list until 300 s have passed, then loaded again.
    Run(280);
    EXPECT_TRUE(Await(boards.GetLifeTimeLeaderboard()) == lifetime);
    Run(25);
    EXPECT_FALSE(Await(boards.GetLifeTimeLeaderboard()) == lifetime);
}

TEST_F(CloudGameTest, RequestsDuringALoadShareItAndAFailedLoadCachesNothing) {
    Seed(SeedPlayer("a", 10));
    SetMe(5, std::nullopt);
    LeaderboardManager boards(connection, *profile);
    // Both calls are made before a frame runs, so the second finds the first still loading and
    // both end with the same list.
    auto one = boards.GetLifeTimeLeaderboard();
    auto two = boards.GetLifeTimeLeaderboard();
    EXPECT_TRUE(Await(one) == Await(two));
    EXPECT_EQ(Ids(Await(one)), (std::vector<std::string>{"a"})) << "everyone scores higher: the player is not listed";

    // The folder "no" is not created here, and SQLite makes no parent folders, so the database
    // cannot be opened. The error shows only when a request is awaited.
    auto broken = std::make_shared<CloudConnection>(
        std::make_shared<Sdk::SqliteDocumentStore>(folder.Path() / "no" / "x.db"), std::make_shared<TestAccount>("me"));
    LeaderboardManager offline(broken, *profile);
    EXPECT_THROW(Await(offline.GetDailyUtcLeaderboard()), Sdk::StoreError);
    // An empty list kept here would hide the failure from later requests until it expired.
    EXPECT_EQ(offline.Cached(LeaderboardKind::DailyUtc), nullptr);
    EXPECT_THROW(Await(offline.GetTotalUser()), Sdk::StoreError);

    // A store that answers without the document gives the default, a store that fails throws. The
    // default is not held on to: once the document exists, the next call reads 1234.
    EXPECT_EQ(Await(boards.GetTotalUser()), LeaderboardManager::DEFAULT_TOTAL_USER) << "no counter document";
    Engine::Json count = Engine::Json::MakeObject();
    count.Set("userCount", 1234);
    Await(connection->Store()->Merge({"GlobalData", "main", count, {}}));
    EXPECT_EQ(Await(boards.GetTotalUser()), 1234);
}

// A board's first load has no list to drop and says nothing; a list older than five minutes is dropped, said so,
// and loaded afresh.
TEST_F(CloudGameTest, OnlyAListThatIsThereIsDroppedWithItsErrorLine) {
    Seed(SeedPlayer("a", 10));
    SetMe(5, 3);
    LeaderboardManager boards(connection, *profile);
    LogCapture log;
    // Holding the first list keeps its memory in use, so the later comparison cannot mistake a new
    // list at the same address for the old one.
    const Leaderboard first = Await(boards.GetDailyLocalTimeLeaderboard());
    EXPECT_FALSE(log.Has("reset leaderboard"));
    EXPECT_TRUE(first == Await(boards.GetDailyLocalTimeLeaderboard())) << "a fresh list is kept";
    EXPECT_FALSE(log.Has("reset leaderboard"));

    // One second past the limit of 300.
    Run(301);
    const Leaderboard second = Await(boards.GetDailyLocalTimeLeaderboard());
    EXPECT_TRUE(log.Has("GetDailyLocalTimeLeaderboard :: reset leaderboard by out of date time"));
    EXPECT_FALSE(first == second);
}

TEST_F(CloudGameTest, PlayerRowIsReplacedByTheLiveOneAndPlacedByItsTotal) {
    Seed(SeedPlayer("a", 30));
    Seed(SeedPlayer("me", 1));  // an older cloud copy of the player
    Seed(SeedPlayer("b", 10));
    SetMe(20, std::nullopt);
    LeaderboardManager boards(connection, *profile);
    // The cloud copy with 1 would put the player last. It is taken out and the live row goes in by
    // its own total: 30, 20, 10.
    EXPECT_EQ(Ids(Await(boards.GetLifeTimeLeaderboard())), (std::vector<std::string>{"a", "me", "b"}));

    LeaderboardRows above{};
    auto board = Await(boards.GetLifeTimeLeaderboard());
    // Only a's row with 30, above the player's 20. `CheckMeOrReplace` edits the list it is given,
    // so the cached board is left alone.
    LeaderboardRows onlyHigher(board->begin(), board->begin() + 1);
    SetMe(20, std::nullopt);
    profile->GetGeneralStatisticsData();
    LeaderboardRows empty;
    boards.CheckMeOrReplace(empty, TimeType::Lifetime);
    EXPECT_TRUE(empty.empty()) << "an empty board does not list the player";
    boards.CheckMeOrReplace(onlyHigher, TimeType::Lifetime);
    EXPECT_EQ(onlyHigher.size(), 1u) << "nor does one where everyone scores higher";
    boards.CheckMeOrReplace(above, TimeType::DailyUtc);
    EXPECT_TRUE(above.empty()) << "no window for the period: not added";
}

}  // namespace
}  // namespace Cadenzo::Testing

namespace Cadenzo::Testing {
namespace {

// Two launches on one local save. The first claims a number for the name but writes no profile
// document and leaves the profile dirty; the second compares versions and uploads.
TEST_F(CloudGameTest, TheCloudStartWritesNothingOnTheFirstLaunchThenSendsAMissedChange) {
    CloudProfileAdapter adapter(connection);
    profile->SetServerAdapter(&adapter);
    profile->InitializeGeneralStatisticsData(&catalogue, "me", {});
    Await(profile->InitializeCloudProfile());
    EXPECT_TRUE(profile->IsReady());
    EXPECT_FALSE(Await(connection->Store()->Get("UserProfiles", "me")).has_value()) << "no write on a first launch";
    EXPECT_EQ(profile->GetGeneralStatisticsData().UserNameCombined(), "User#1");
    EXPECT_TRUE(profile->IsDirty());

    // A later launch whose change never reached the cloud: the versions differ and the start sends it.
    profile->Save();
    // A new start-up gives a new profile, so the pointer, the adapter and the statistics must all
    // be set again before the cloud start.
    profile = &StartUp();
    profile->SetServerAdapter(&adapter);
    profile->InitializeGeneralStatisticsData(&catalogue, "me", {});
    Await(profile->InitializeCloudProfile());
    auto stored = Await(connection->Store()->Get("UserProfiles", "me"));
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ((*stored)["ServerVersion"].AsInt64(), profile->ClientVersion());
    // The number claimed on the first launch came back from the local save; claiming again would
    // have given 2.
    EXPECT_EQ((*stored)["generalStatisticsData"]["userUniqueIndex"].AsInt64(), 1);
    EXPECT_EQ((*stored)["generalStatisticsData"].Find("IsInitialized"), nullptr) << "device-only members stay home";
}

}  // namespace
}  // namespace Cadenzo::Testing

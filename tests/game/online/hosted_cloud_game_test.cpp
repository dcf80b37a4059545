// The game's cloud code over the hosted store, against the loopback server that speaks its requests.

#include "cloud_test_support.h"
#include "engine/net/http.h"
#include "game/online/cloud_profile_adapter.h"
#include "game/online/leaderboard_manager.h"
#include "game/online/unique_name_check.h"
#include "game/player/player_data_fixture.h"
#include "sdk/cloud/hosted_document_store.h"
#include "sdk/cloud/loopback_document_server.h"

#include <gtest/gtest.h>

namespace Cadenzo::Testing {
namespace {

using SdkTest::LoopbackDocumentServer;

// Each test gets a fresh loopback server, and `Game` makes as many separate players on it as the
// test needs. `Await` is the one way to a result here, because nothing moves on unless HTTP,
// frames and store answers are pumped.
class HostedCloudGameTest : public PlayerDataTest {
protected:
    void SetUp() override {
        PlayerDataTest::SetUp();
        server = std::make_unique<LoopbackDocumentServer>();
        profile = &StartUp();
    }
    void TearDown() override {
        // The current connection is static and outlives the fixture, so it is cleared before the
        // server goes away.
        CloudConnection::SetCurrent(nullptr);
        server.reset();
        PlayerDataTest::TearDown();
    }
    /// A game of its own, with its own data folder, on the loopback server.
    std::shared_ptr<CloudConnection> Game(const std::string& name) {
        Sdk::HostedServiceSettings settings{LoopbackDocumentServer::kProject, LoopbackDocumentServer::kKey,
                                            Sdk::HostedServiceAddress::FromEndpoint(server->Endpoint())};
        std::filesystem::create_directories(folder.Path() / name);
        // The sign-in file lies in the game's own folder, which makes two names two accounts.
        // Store and connection share one account object, so both act as the same player.
        auto account = std::make_shared<Sdk::HostedAccount>(settings, folder.Path() / name / "cloud_sign_in");
        return std::make_shared<CloudConnection>(std::make_shared<Sdk::HostedDocumentStore>(account), account);
    }
    template <class T>
    T Await(Engine::Task<T> task) {
        // HTTP is pumped before the frame, so an answer that has come in can be used in that same
        // frame. `Result` rethrows what the task threw, which the tests of failure rely on.
        PumpUntil(
            [&] {
                Engine::Http::Pump();
                Run(1.0 / 60, 1.0 / 60);
                std::this_thread::sleep_for(std::chrono::microseconds(300));
            },
            [&] { return task.IsCompleted(); });
        return task.Result();
    }

    std::unique_ptr<LoopbackDocumentServer> server;
    UserDataProfile* profile = nullptr;
};

TEST_F(HostedCloudGameTest, TwoGamesBecomeUserOneAndTwoAndSeeEachOthersScores) {
    auto me = Game("me");
    auto other = Game("other");
    CloudConnection::SetCurrent(other);
    // The name check takes no connection and goes through the current one, so the switch must come
    // before the call. `other` finishes first and gets 1, then `me` gets 2.
    auto [ok1, first] = Await(UniqueNameCheck::GetAndUpdateNameIndex("User"));
    CloudConnection::SetCurrent(me);
    auto [ok2, second] = Await(UniqueNameCheck::GetAndUpdateNameIndex("User"));
    EXPECT_TRUE(ok1 && ok2);
    EXPECT_EQ(std::pair(first, second), std::pair(1, 2));

    auto otherId = *Await(other->AccountId());
    auto myId = *Await(me->AccountId());
    ASSERT_NE(otherId, myId);
    Await(other->Store()->Merge({"UserProfiles", otherId, SeedPlayer(otherId, 500).Document(0, 0), {}}));

    // The player's own statistics, named by the account as the game's start-up names them.
    Engine::Json stats = *SeedPlayer(myId, 300).Document(0, 0).Find("generalStatisticsData");
    ASSERT_TRUE(Engine::FromJson(stats, profile->GetGeneralStatisticsData()).Ok());
    CloudProfileAdapter adapter(me);
    // The first upload finds no document for this account and adds one; the second finds it and
    // updates it.
    EXPECT_EQ(Await(adapter.UpdateData(*profile)), ServerUpdateType::AddNew);
    EXPECT_EQ(Await(adapter.UpdateData(*profile)), ServerUpdateType::Update);
    auto read = Await(adapter.FetchData(*profile));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->GetCloudVersion(), profile->ClientVersion());

    LeaderboardManager boards(me, *profile);
    auto board = Await(boards.GetLifeTimeLeaderboard());
    ASSERT_EQ(board->size(), 2u);
    // 500 stands above 300, although the row of 300 belongs to the player who asks.
    EXPECT_EQ(board->at(0)->UserId(), otherId);
    EXPECT_EQ(board->at(1)->UserId(), myId);
}

TEST_F(HostedCloudGameTest, AFailedSignInReadsNoneAndWritesError) {
    // Set before any game signs in. The same refusal then shows in different ways: a null profile,
    // an `Error` result, a false pair, and for the board an exception.
    server->refuseSignIn = true;
    auto me = Game("me");
    CloudConnection::SetCurrent(me);
    CloudProfileAdapter adapter(me);
    EXPECT_EQ(Await(adapter.FetchData(*profile)), nullptr);
    EXPECT_EQ(Await(adapter.UpdateData(*profile)), ServerUpdateType::Error);
    EXPECT_EQ(Await(UniqueNameCheck::GetAndUpdateNameIndex("User")), std::pair(false, 0));
    LeaderboardManager boards(me, *profile);
    EXPECT_THROW(Await(boards.GetLifeTimeLeaderboard()), Sdk::StoreError);
}

}  // namespace
}  // namespace Cadenzo::Testing

#include "game/online/cloud_feedback_store.h"

#include "game/online/cloud_test_support.h"
#include "game/player/player_data_fixture.h"

namespace Cadenzo::Testing {
namespace {

class CloudFeedbackStoreTest : public PlayerDataTest {
protected:
    template <class T>
    T Await(Engine::Task<T> task) {
        PumpUntil([&] { Run(1.0 / 60, 1.0 / 60); }, [&] { return task.IsCompleted(); });
        return task.Result();
    }
    std::vector<Sdk::StoredDocument> Feedbacks(const std::shared_ptr<CloudConnection>& connection) {
        Sdk::DocumentQuery query;
        query.collection = "Feedbacks";
        query.orderByDescending = "createdAt";
        return Await(connection->Store()->Query(std::move(query)));
    }
};

// A text goes into the file as it was typed, quotes and all, with the signed-in account, and a text sent before any
// sign-in has answered is kept with a null account.
TEST_F(CloudFeedbackStoreTest, ASentTextBecomesADocumentOfFeedbacks) {
    const auto file = folder.Path() / "cloud.db";
    auto connection = Connect(file, "player-1");
    CloudFeedbackStore store(connection);
    EXPECT_EQ(store.SignedInUserId(), std::nullopt);
    const std::string message = "It's \"fine\"'); DROP TABLE documents; --  ";
    Await(store.Add({store.SignedInUserId(), message, 1'780'000'000'123, "Linux 6.1"}));

    ASSERT_EQ(Await(connection->AccountId()), std::optional<std::string>("player-1"));
    EXPECT_EQ(store.SignedInUserId(), std::optional<std::string>("player-1"));
    Await(store.Add({store.SignedInUserId(), "two", 1'780'000'060'000, "Linux 6.1"}));

    // A second game over the same file sees both.
    const auto docs = Feedbacks(Connect(file, "player-2"));
    ASSERT_EQ(docs.size(), 2u);
    const Engine::Json& later = docs[0].fields;
    EXPECT_EQ(later.Find("userId")->AsString(), "player-1");
    EXPECT_EQ(later.Find("message")->AsString(), "two");
    const Engine::Json& first = docs[1].fields;
    EXPECT_TRUE(first.Find("userId")->IsNull());
    EXPECT_EQ(first.Find("message")->AsString(), message) << "not trimmed, not interpreted";
    EXPECT_EQ(first.Find("createdAt")->Dump(), R"({"timestampValue":"2026-05-28T20:26:40.123Z"})")
        << "a point in time that the file keeps readable";
    EXPECT_EQ(first.Find("deviceInfo")->AsString(), "Linux 6.1");
    EXPECT_NE(docs[0].id, docs[1].id);
}

TEST_F(CloudFeedbackStoreTest, AStoreThatCannotWriteFailsTheAdd) {
    // A folder where the file should be: the store cannot open it.
    std::filesystem::create_directories(folder.Path() / "blocked.db");
    CloudFeedbackStore store(Connect(folder.Path() / "blocked.db", "player-1"));
    EXPECT_THROW(Await(store.Add({std::nullopt, "hello", 1, "Linux"})), Sdk::StoreError);
    EXPECT_THROW(Await(CloudFeedbackStore(nullptr).Add({std::nullopt, "hello", 1, "Linux"})), Sdk::StoreError);
}

}  // namespace
}  // namespace Cadenzo::Testing

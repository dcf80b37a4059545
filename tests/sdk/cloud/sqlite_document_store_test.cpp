/*
 * Runs the SQLite document store and the local account against real files in a temporary folder.
 * The tests cover two stores sharing one file, files that cannot be opened or are locked, and
 * account ids that persist per folder. Requests return tasks, and Await pumps the stores until
 * each one ends, rethrowing its failure.
 */
#include "sdk/cloud/sqlite_document_store.h"
#include "store_test_support.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <set>

namespace {

using Engine::Json;
using SdkTest::Await;

class SqliteStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test runs going on at the same time apart. Tests within one process
        // reuse the path, so it is emptied before and after each.
        _folder = std::filesystem::temp_directory_path() / ("sqlite_store_" + std::to_string(::getpid()));
        std::filesystem::remove_all(_folder);
        std::filesystem::create_directories(_folder);
    }
    void TearDown() override { std::filesystem::remove_all(_folder); }
    std::filesystem::path _folder;
};

TEST_F(SqliteStoreTest, TwoGamesOnOneFileShareDocumentsAndOneCounter) {
    Sdk::SqliteDocumentStore first(_folder / "shared.db"), second(_folder / "shared.db");
    Json fields = Json::MakeObject();
    fields.Set("score", 10);
    Await(first.Merge({"UserProfiles", "a", fields, {}}));
    fields.Set("score", 20);
    Await(second.Merge({"UserProfiles", "b", fields, {}}));

    Sdk::DocumentQuery query;
    query.collection = "UserProfiles";
    query.orderByDescending = "score";
    auto rows = Await(first.Query(query));
    ASSERT_EQ(rows.size(), 2u);
    // The row with 20 comes before the one with 10, although it was written through the other
    // store.
    EXPECT_EQ(rows[0].id, "b");

    // All eight requests are started before any is awaited, so increments from both stores can
    // overlap.
    std::vector<Engine::Task<Sdk::MergeResult>> asked;
    asked.reserve(8);
    for (int i = 0; i < 8; ++i)
        asked.push_back((i % 2 ? first : second).Merge({"NameCheck", "User", Json::MakeObject(), "countIndex"}));
    std::set<std::int64_t> got;
    for (auto& task : asked) got.insert(Await(task).incremented);
    // Eight different results with 8 as the largest: no increment was lost or handed out twice.
    EXPECT_EQ(got.size(), 8u);
    EXPECT_EQ(*got.rbegin(), 8);
}

TEST_F(SqliteStoreTest, AFileThatIsNotAStoreFailsRequestsWithoutBlocking) {
    auto path = _folder / "garbage.db";
    std::ofstream(path) << std::string(8192, 'x');
    Sdk::SqliteDocumentStore store(path);
    EXPECT_THROW(Await(store.Get("UserProfiles", "a")), Sdk::StoreError);
    // Here the parent folders do not exist, so there is no place to create the file.
    Sdk::SqliteDocumentStore missingFolder(_folder / "no" / "such" / "folder.db");
    EXPECT_THROW(Await(missingFolder.Get("UserProfiles", "a")), Sdk::StoreError);
}

TEST_F(SqliteStoreTest, AFileLockedWhileItOpensServesOnceTheLockIsGone) {
    // Another program holds the whole file: the store cannot set it up and fails, without blocking a frame.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((_folder / "locked.db").c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    Sdk::SqliteDocumentStore store(_folder / "locked.db");
    EXPECT_THROW(Await(store.Get("Things", "a")), Sdk::StoreError);

    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    Json fields = Json::MakeObject();
    fields.Set("v", 1);
    // The same store object that failed above must now work, so its first failure may not be
    // final.
    Await(store.Merge({"Things", "a", fields, {}}));
    EXPECT_EQ((*Await(store.Get("Things", "a")))["v"].AsInt64(), 1);
}

TEST_F(SqliteStoreTest, LocalAccountKeepsItsIdPerDataFolder) {
    Sdk::LocalCloudAccount one(_folder / "account_one"), again(_folder / "account_one"), other(_folder / "two");
    std::string id = Await(one.SignIn());
    EXPECT_TRUE(Sdk::IsValidDocumentId(id));
    EXPECT_TRUE(one.IsNewAccount());
    // A second object on the same folder finds the id that the first sign-in left there, so the
    // order of these calls matters.
    EXPECT_EQ(Await(again.SignIn()), id);
    EXPECT_FALSE(again.IsNewAccount()) << "the folder's own account";
    EXPECT_NE(Await(other.SignIn()), id);
    EXPECT_TRUE(other.IsNewAccount());
}

}  // namespace

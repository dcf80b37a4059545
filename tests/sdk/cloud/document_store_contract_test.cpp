// One set of behaviours that every document store keeps. Each store joins by adding a factory below.

#include "loopback_document_server.h"
#include "sdk/cloud/hosted_document_store.h"
#include "sdk/cloud/sqlite_document_store.h"
#include "store_test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

namespace {

using Engine::Json;
using SdkTest::Await;

/// A store, and whatever must live as long as it (the server it talks to).
struct MadeStore {
    // Declared before the store and so destroyed after it. Null when the store needs nothing else
    // alive, as with SQLite.
    std::shared_ptr<void> keep;
    std::unique_ptr<Sdk::IDocumentStore> store;
};

struct StoreFactory {
    std::string name;
    std::function<MadeStore(const std::filesystem::path& folder)> make;
};

// A test's parameter is an index into this list, and the entry's name becomes part of the test's
// name. The list is a local static, so it is built whenever it is first asked for.
std::vector<StoreFactory>& Factories() {
    static std::vector<StoreFactory> factories{
        {"Sqlite",
         [](const std::filesystem::path& folder) {
             return MadeStore{nullptr, std::make_unique<Sdk::SqliteDocumentStore>(folder / "shared.db")};
         }},
        {"Hosted", [](const std::filesystem::path& folder) {
             // Each test gets a server of its own. The shared pointer still runs the server's
             // destructor after it is converted to a pointer to void.
             auto server = std::make_shared<SdkTest::LoopbackDocumentServer>();
             Sdk::HostedServiceSettings settings{SdkTest::LoopbackDocumentServer::kProject,
                                                 SdkTest::LoopbackDocumentServer::kKey,
                                                 Sdk::HostedServiceAddress::FromEndpoint(server->Endpoint())};
             // The sign-in file lies in the test's folder, which starts empty, so no account is
             // carried over from another test.
             auto account = std::make_shared<Sdk::HostedAccount>(settings, folder / "sign_in");
             return MadeStore{server, std::make_unique<Sdk::HostedDocumentStore>(account)};
         }}};
    return factories;
}

class DocumentStoreContract : public ::testing::TestWithParam<std::size_t> {
protected:
    void SetUp() override {
        // The process id keeps test programs that run side by side apart, and the test name keeps
        // the tests of one program apart.
        _folder =
            std::filesystem::temp_directory_path() / ("store_contract_" + std::to_string(::getpid()) + "_" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(_folder);
        // The name of a parameterised test holds a slash, as in
        // QueryFiltersOrdersAndLimits/Sqlite, so the path may need two new levels.
        std::filesystem::create_directories(_folder);
        auto made = Factories()[GetParam()].make(_folder);
        _keep = std::move(made.keep);
        _store = std::move(made.store);
    }
    void TearDown() override {
        // The store goes before the server it talks to, and the folder goes last, once neither can
        // have files open in it.
        _store.reset();
        _keep.reset();
        std::filesystem::remove_all(_folder);
    }
    // Leaving out the counter makes a plain merge. With a name, the store also raises that field
    // by one and reports the new value in the result.
    Sdk::MergeResult Merge(std::string id, Json fields, std::optional<std::string> counter = {}) {
        return Await(_store->Merge({"Things", std::move(id), std::move(fields), std::move(counter)}));
    }
    Json Object(std::initializer_list<std::pair<const char*, Json>> members) {
        Json object = Json::MakeObject();
        for (const auto& [k, v] : members) object.Set(k, v);
        return object;
    }

    std::filesystem::path _folder;
    std::shared_ptr<void> _keep;
    std::unique_ptr<Sdk::IDocumentStore> _store;
};

TEST_P(DocumentStoreContract, MergeCreatesThenUpdatesAndKeepsUnnamedFields) {
    EXPECT_FALSE(Await(_store->Get("Things", "a")).has_value());

    Json first = Object({{"n", 1}, {"keep", "yes"}, {"map", Object({{"x", 1}, {"y", 2}})}});
    EXPECT_FALSE(Merge("a", first).existed);
    // The result tells whether the document was there before the merge: false for the first, true
    // for the second. The second names only n and map.y, so keep and map.x must survive it.
    EXPECT_TRUE(Merge("a", Object({{"n", 2}, {"map", Object({{"y", 3}})}})).existed);

    auto stored = Await(_store->Get("Things", "a"));
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ((*stored)["n"].AsInt64(), 2);
    EXPECT_EQ((*stored)["keep"].AsString(), "yes");
    EXPECT_EQ((*stored)["map"]["x"].AsInt64(), 1);  // maps merge field by field
    EXPECT_EQ((*stored)["map"]["y"].AsInt64(), 3);
}

TEST_P(DocumentStoreContract, AddGivesNewIdsAndIntegersStayExact) {
    // This is 2^53 + 1. A store that passed it through a double would give back 9007199254740992.
    std::int64_t big = 9007199254740993;  // not exact as a double
    std::string a = Await(_store->Add("Things", Object({{"v", big}})));
    std::string b = Await(_store->Add("Things", Object({{"v", 1}})));
    EXPECT_NE(a, b);
    EXPECT_EQ((*Await(_store->Get("Things", a)))["v"].AsInt64(), big);
}

TEST_P(DocumentStoreContract, CounterRaisesOnceForEachRequestEvenAtOnce) {
    std::vector<Engine::Task<Sdk::MergeResult>> asked;
    // All eight merges are asked for before the first is awaited, so that they can overlap.
    asked.reserve(8);
    for (int i = 0; i < 8; ++i)
        asked.push_back(_store->Merge({"Things", "User", Json::MakeObject(), std::string("countIndex")}));
    std::vector<std::int64_t> got;
    got.reserve(asked.size());
    for (auto& task : asked) got.push_back(Await(task).incremented);
    // Which request gets which number is left open, so the numbers are sorted first. A lost update
    // would show as a repeat, such as 1, 2, 2. The first result of 1 also shows that a missing
    // counter counts as zero.
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, (std::vector<std::int64_t>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ((*Await(_store->Get("Things", "User")))["countIndex"].AsInt64(), 8);
}

TEST_P(DocumentStoreContract, QueryFiltersOrdersAndLimits) {
    struct Row {
        const char* id;
        std::int64_t score;
        Json day;
        const char* country;
    };
    // The days are chosen around the bound of 100: p3 lies below it, p4 above, p5 has null and the
    // others sit right on it, which must count as a match.
    std::vector<Row> rows{{"p1", 50, 100, "vn"}, {"p2", 70, 100, "us"},     {"p3", 90, 50, "vn"},
                          {"p4", 60, 120, "vn"}, {"p5", 80, nullptr, "vn"}, {"p6", 40, 100, "vn"}};
    for (const auto& r : rows) Merge(r.id, Object({{"score", r.score}, {"day", r.day}, {"country", r.country}}));
    // Would pass the day and country filters, so only the missing score keeps it out of the
    // results.
    Merge("noScore", Object({{"day", 100}, {"country", "vn"}}));

    // Adds the collection and the order that all cases share, so a case gives only its filters and
    // limit.
    auto ids = [&](Sdk::DocumentQuery q) {
        q.collection = "Things";
        q.orderByDescending = "score";
        std::vector<std::string> out;
        for (auto& d : Await(_store->Query(std::move(q)))) out.push_back(d.id);
        return out;
    };
    struct Case {
        const char* what;
        Sdk::DocumentQuery query;
        std::vector<std::string> expected;
    };
    auto q = [](std::vector<std::pair<std::string, Json>> atLeast, std::vector<std::pair<std::string, Json>> equal,
                int limit = 200) {
        Sdk::DocumentQuery query;
        query.atLeast = std::move(atLeast);
        query.equal = std::move(equal);
        query.limit = limit;
        return query;
    };
    // Day at least 100 drops p3 (50) and p5 (null), which leaves scores 70, 60, 50 and 40. Country
    // vn then drops p2. The limit applies after the ordering, so 2 keeps the two best, p2 and p4.
    std::vector<Case> cases{
        {"order only, documents without the field left out", {}, {"p3", "p5", "p2", "p4", "p1", "p6"}},
        {"at least", q({{"day", 100}}, {}), {"p2", "p4", "p1", "p6"}},
        {"at least and equal", q({{"day", 100}}, {{"country", "vn"}}), {"p4", "p1", "p6"}},
        {"limit", q({{"day", 100}}, {}, 2), {"p2", "p4"}},
        {"nothing matches", q({}, {{"country", "fr"}}), {}},
    };
    for (auto& c : cases) EXPECT_EQ(ids(c.query), c.expected) << c.what;
}

TEST_P(DocumentStoreContract, RefusesIdsThatAreNotOneSegment) {
    for (const char* id : {"", ".", "..", "a/b", "/", "../x"}) {
        // The store call sits inside the macro with the await, so it makes no difference whether
        // the refusal comes at once or through the task.
        EXPECT_THROW(Await(_store->Get("Things", id)), Sdk::StoreError) << id;
        EXPECT_THROW(Merge(id, Json::MakeObject()), Sdk::StoreError) << id;
    }
    // Quotes and SQL in an id are only text.
    const char* odd = "x'); DROP TABLE documents; --";
    Merge(odd, Object({{"v", 1}}));
    EXPECT_EQ((*Await(_store->Get("Things", odd)))["v"].AsInt64(), 1);
    Sdk::DocumentQuery bad;
    bad.collection = "Things";
    // Unlike an id, an order field of this form is not taken as text: the query must fail.
    bad.orderByDescending = "score') --";
    EXPECT_THROW(Await(_store->Query(bad)), Sdk::StoreError);
}

// The range leaves out its end, so each factory gets one run of the whole suite. GoogleTest puts
// the factory's name into the test names, so names must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Stores, DocumentStoreContract, ::testing::Range<std::size_t>(0, Factories().size()),
                         [](const auto& info) { return Factories()[info.param].name; });

}  // namespace

// The hosted store's own behaviours, against the loopback server: its sign-in, its tokens and its failures.

#include "sdk/cloud/hosted_document_store.h"
#include "engine/core/log.h"
#include "engine/platform/file_system.h"
#include "loopback_document_server.h"
#include "store_test_support.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <memory>

namespace {

using Engine::Json;
using SdkTest::Await;
using SdkTest::LoopbackDocumentServer;

// Gives each test its own server, folder, account and store. Connect can replace the account and
// the store while the server and the folder stay, which is how a test plays a second run of the
// game or points the client at another address.
class HostedStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        _folder =
            std::filesystem::temp_directory_path() / ("hosted_store_" + std::to_string(::getpid()) + "_" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(_folder);
        std::filesystem::create_directories(_folder);
        _server = std::make_unique<LoopbackDocumentServer>();
        Connect(_server->Endpoint());
    }
    void TearDown() override {
        // The clients go before the server, so nothing is left that could still call it.
        _store.reset();
        _account.reset();
        _server.reset();
        std::filesystem::remove_all(_folder);
    }
    // The new account uses the same token file as the one before, so a sign-in kept on disk
    // carries over while everything held in memory is lost.
    void Connect(const std::string& endpoint, std::string key = LoopbackDocumentServer::kKey) {
        Sdk::HostedServiceSettings settings{LoopbackDocumentServer::kProject, std::move(key),
                                            Sdk::HostedServiceAddress::FromEndpoint(endpoint)};
        _account = std::make_shared<Sdk::HostedAccount>(settings, TokenFile());
        _store = std::make_unique<Sdk::HostedDocumentStore>(_account);
    }
    std::filesystem::path TokenFile() const { return _folder / "sign_in"; }
    // Counts new accounts and token refreshes alike, from what reached the server, so refused
    // attempts count too.
    int SignInRequests() {
        int count = 0;
        for (const auto& line : _server->Received())
            if (line.find("accounts:signUp") != std::string::npos || line.find("/v1/token") != std::string::npos)
                ++count;
        return count;
    }
    static Json Score(std::int64_t value) {
        Json fields = Json::MakeObject();
        fields.Set("score", value);
        return fields;
    }

    std::filesystem::path _folder;
    std::unique_ptr<LoopbackDocumentServer> _server;
    std::shared_ptr<Sdk::HostedAccount> _account;
    std::unique_ptr<Sdk::HostedDocumentStore> _store;
};

TEST_F(HostedStoreTest, ConcurrentCallersShareOneSignIn) {
    std::vector<Engine::Task<std::optional<Json>>> reads;
    reads.reserve(5);
    // Five reads, a direct sign-in and a merge are all asked for before anything is awaited. If
    // callers did not share a sign-in, this could make up to seven accounts.
    for (int i = 0; i < 5; ++i) reads.push_back(_store->Get("Things", "a" + std::to_string(i)));
    auto account = _account->SignIn();
    auto write = _store->Merge({"Things", "b", Score(3), {}});
    for (auto& read : reads) EXPECT_FALSE(Await(read).has_value());
    EXPECT_EQ(Await(account), "acct1");
    Await(write);
    EXPECT_EQ(_server->signUps.load(), 1);
    // Also rules out a refresh beside the one sign-up.
    EXPECT_EQ(SignInRequests(), 1);
}

TEST_F(HostedStoreTest, RefreshesAnExpiredTokenAndKeepsTheAccount) {
    // Signs in and creates the document that the later reads need.
    Await(_store->Merge({"Things", "a", Score(1), {}}));

    // Refused by the service before its stated end: refreshed once and the request asked again.
    _server->ExpireTokens();
    EXPECT_EQ((*Await(_store->Get("Things", "a")))["score"].AsInt64(), 1);
    EXPECT_EQ(_server->refreshes.load(), 1);

    // Past its stated end: refreshed before the request goes out.
    _server->tokenLifeSeconds = 1;
    _server->ExpireTokens();
    Await(_store->Get("Things", "a"));  // takes a one-second token
    // The wait is shorter than the token's one second, so the account has to renew a token
    // somewhat before its stated end.
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    int before = int(_server->Received().size());
    Await(_store->Get("Things", "a"));
    auto received = _server->Received();
    // Stops the test on a wrong count, because the next line indexes into the list. With 5
    // requests before, there must be 7 now, and number 5, counted from zero, is the refresh.
    ASSERT_EQ(received.size(), std::size_t(before + 2));  // the refresh and the read, no refused read
    EXPECT_NE(received[std::size_t(before)].find("/v1/token"), std::string::npos);
    EXPECT_EQ(_server->signUps.load(), 1);
    EXPECT_EQ(Await(_account->SignIn()), "acct1");
}

TEST_F(HostedStoreTest, TheKeptSignInIsPrivateAndServesTheNextRun) {
    EXPECT_EQ(Await(_account->SignIn()), "acct1");
    EXPECT_TRUE(_account->IsNewAccount());
    struct stat info{};
    ASSERT_EQ(::stat(TokenFile().c_str(), &info), 0);
    // The mask drops the file type and leaves the permissions: read and write for the owner,
    // nothing for others.
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    Connect(_server->Endpoint());  // the next run, same data folder
    EXPECT_EQ(Await(_account->SignIn()), "acct1");
    EXPECT_FALSE(_account->IsNewAccount()) << "the kept account, refreshed";
    // Still the one sign-up from the first run: the second run spent a refresh instead.
    EXPECT_EQ(_server->signUps.load(), 1);
    EXPECT_EQ(_server->refreshes.load(), 1);

    // A kept token the service no longer knows starts a new account rather than none.
    ASSERT_TRUE(Engine::FileSystem::WriteAtomicPrivate(TokenFile(), "refresh-revoked"));
    Connect(_server->Endpoint());
    // The refused refresh leads to a second sign-up, so the server hands out the next account and
    // the caller sees no error.
    EXPECT_EQ(Await(_account->SignIn()), "acct2");
    EXPECT_TRUE(_account->IsNewAccount());
}

TEST_F(HostedStoreTest, AFailedSignInFailsEveryRequestWithoutAskingAgain) {
    _server->refuseSignIn = true;
    EXPECT_THROW(Await(_account->SignIn()), Sdk::StoreError);
    EXPECT_THROW(Await(_store->Get("Things", "a")), Sdk::StoreError);
    EXPECT_THROW(Await(_store->Merge({"Things", "a", Score(1), {}})), Sdk::StoreError);
    EXPECT_THROW(Await(_store->Query({"Things", {}, {}, "score", 10})), Sdk::StoreError);
    // Four calls, one request: the account remembers the failure and gives it to later callers. A
    // new account object is needed to try again.
    EXPECT_EQ(SignInRequests(), 1);
    // A failed sign-in must leave no file for the next run to pick up.
    EXPECT_FALSE(std::filesystem::exists(TokenFile()));
}

TEST_F(HostedStoreTest, BadServersFailQuicklyAndNeverShowTheSecrets) {
    // Signed in once, so that a refresh token exists to be leaked.
    Await(_account->SignIn());
    // Read now, so that the captured text can be searched for it at the end.
    std::string refreshToken = Engine::FileSystem::ReadText(TokenFile()).Value();
    std::vector<std::string> logged;
    // The sink writes into a local vector, so the previous one must be put back before the test
    // returns.
    auto previous = Engine::Log::SetSink([&](Engine::LogLevel, std::string_view line) { logged.emplace_back(line); });

    // A server is started and destroyed only to get an address where nothing listens any more.
    auto dead = std::make_unique<LoopbackDocumentServer>();
    std::string deadEndpoint = dead->Endpoint();
    dead.reset();
    struct Case {
        const char* what;
        std::function<void()> arrange;
    };
    std::vector<Case> cases{
        {"garbage answers", [&] { _server->garbage = true; }},
        {"a dead address", [&] { Connect(deadEndpoint); }},
        {"a wrong key", [&] { Connect(_server->Endpoint(), "key-wrong"); }},
    };
    for (auto& c : cases) {
        // Undoes the case before. The fresh connection matters as much as the flag, since an
        // account remembers a failed sign-in and would fail the next case for the wrong reason.
        _server->garbage = false;
        Connect(_server->Endpoint());
        c.arrange();
        auto started = std::chrono::steady_clock::now();
        std::vector<std::string> errors;
        // Generic because the four operations return tasks of different types. An answer counts as
        // a failure of the test, and so does an exception of another type, which is not caught
        // here.
        auto expectFailure = [&](auto task) {
            try {
                Await(std::move(task));
                ADD_FAILURE() << c.what << ": answered";
            } catch (const Sdk::StoreError& error) {
                errors.emplace_back(error.what());
            }
        };
        expectFailure(_store->Get("Things", "a"));
        expectFailure(_store->Merge({"Things", "a", Score(1), std::string("n")}));
        expectFailure(_store->Add("Things", Score(1)));
        expectFailure(_store->Query({"Things", {{"score", 1}}, {}, "score", 10}));
        // The limit is for all four requests together, not for each.
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5)) << c.what;
        // Error texts are searched along with the log lines, since a secret could get out through
        // either.
        for (const auto& text : errors) logged.push_back(text);
    }
    Engine::Log::SetSink(previous);
    for (const auto& line : logged) {
        EXPECT_EQ(line.find(LoopbackDocumentServer::kKey), std::string::npos) << line;
        EXPECT_EQ(line.find(refreshToken), std::string::npos) << line;
        EXPECT_EQ(line.find("5ecret"), std::string::npos) << line;
    }
}

TEST_F(HostedStoreTest, AMissingDocumentIsAnAnswerNotALoggedFailure) {
    // Signing in before the sink is set keeps whatever that logs out of the check.
    Await(_account->SignIn());
    std::vector<std::string> logged;
    auto previous = Engine::Log::SetSink([&](Engine::LogLevel, std::string_view line) { logged.emplace_back(line); });
    EXPECT_FALSE(Await(_store->Get("Things", "missing")).has_value());
    EXPECT_FALSE(Await(_store->Merge({"Things", "new", Score(1), {}})).existed);  // reads first, then creates
    // The message is evaluated only when the check fails, and then the list has a first line to
    // show.
    EXPECT_TRUE(logged.empty()) << logged.front();
    // A failure that is one still reaches the log.
    std::string endpoint = _server->Endpoint();
    // The endpoint was copied beforehand, because the server that gave it is gone from here on.
    _server.reset();
    Connect(endpoint);
    EXPECT_THROW(Await(_store->Get("Things", "missing")), Sdk::StoreError);
    Engine::Log::SetSink(previous);
    EXPECT_FALSE(logged.empty());
}

TEST_F(HostedStoreTest, AMergeAsksOnlyWhetherTheDocumentIsThere) {
    Json big = Score(1);
    // A field large enough that fetching the whole document just to learn whether it exists would
    // be a waste.
    big.Set("notes", std::string(4096, 'x'));
    EXPECT_FALSE(Await(_store->Merge({"Things", "a", big, {}})).existed);
    EXPECT_TRUE(Await(_store->Merge({"Things", "a", Score(2), {}})).existed);
    int masked = 0;
    // Runs before the plain read below, whose request carries no such mask. The writes are
    // skipped, which leaves one GET for each of the two merges.
    for (const auto& line : _server->Received()) {
        if (line.rfind("GET ", 0) != 0) continue;
        EXPECT_NE(line.find("mask.fieldPaths=__name__"), std::string::npos) << line;
        ++masked;
    }
    EXPECT_EQ(masked, 2);
    // A plain read still brings every field.
    auto stored = Await(_store->Get("Things", "a"));
    ASSERT_TRUE(stored);
    EXPECT_EQ((*stored)["score"].AsInt64(), 2);
    // The second merge named only the score, so the long text must still be whole.
    EXPECT_EQ((*stored)["notes"].AsString().size(), 4096u);
}

TEST_F(HostedStoreTest, ValuesRoundTripThroughTheServiceTypes) {
    Json nested = Json::MakeObject();
    // Puts a number, a text, a null and a boolean in one list inside a map, so that decoding has
    // to work at each depth.
    nested.Set("list", Json(Json::Array{Json(1), Json("two"), Json(nullptr), Json(true)}));
    nested.Set("real", 2.5);
    nested.Set("name with space", "x");
    Json fields = Json::MakeObject();
    fields.Set("map", nested);
    fields.Set("big", std::int64_t(9007199254740993));
    // The 123 milliseconds at the end show that the fraction of a second is kept: the request must
    // carry 40.123.
    fields.Set("at", Sdk::TimestampValue(Engine::DateTime::FromUnixMilliseconds(1'780'000'000'123)));
    Await(_store->Merge({"Things", "a", fields, {}}));
    auto stored = Await(_store->Get("Things", "a"));
    ASSERT_TRUE(stored.has_value());
    // Comparing the dumps checks the whole tree at once, so a lost field or a rounded number
    // shows.
    EXPECT_EQ(stored->Dump(), fields.Dump());
    bool sentAsTime = false;
    for (const auto& line : _server->Received())
        sentAsTime |= line.find(R"("at":{"timestampValue":"2026-05-28T20:26:40.123Z"})") != std::string::npos;
    EXPECT_TRUE(sentAsTime) << "a point in time goes as the service's timestamp, not as a map";

    // Decoded directly, without the server: a number with a letter after it, which must not pass
    // as 12, an unknown type, no type at all, and a list where an object belongs.
    for (const char* broken : {R"({"integerValue":"12x"})", R"({"madeUpValue":1})", R"({})", R"([1])"})
        EXPECT_THROW(Sdk::HostedDocumentStore::DecodeValue(Json::Parse(broken)), Sdk::StoreError) << broken;
}

}  // namespace

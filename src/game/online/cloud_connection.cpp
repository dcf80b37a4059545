/*
 * Starts the account sign-in at most once per connection and hands each caller the same task. The
 * answer also goes into a shared slot that can be read without waiting.
 */
#include "game/online/cloud_connection.h"

#include "engine/core/log.h"

namespace Cadenzo {

namespace {
std::shared_ptr<CloudConnection>& CurrentConnection() {
    static std::shared_ptr<CloudConnection> current;
    return current;
}
}  // namespace

CloudConnection::CloudConnection(std::shared_ptr<Sdk::IDocumentStore> store,
                                 std::shared_ptr<Sdk::ICloudAccount> account)
    : _store(std::move(store)), _account(std::move(account)) {}

const std::shared_ptr<CloudConnection>& CloudConnection::Current() { return CurrentConnection(); }
void CloudConnection::SetCurrent(std::shared_ptr<CloudConnection> connection) {
    CurrentConnection() = std::move(connection);
}

// Static, with the account and the slot held by shared pointers: the coroutine never touches the
// connection and may outlive it.
Engine::Task<std::optional<std::string>> CloudConnection::SignIn(std::shared_ptr<Sdk::ICloudAccount> account,
                                                                 std::shared_ptr<std::optional<std::string>> into) {
    try {
        std::string id = co_await account->SignIn();
        // Thrown inside the try, so an unusable id takes the same path as a failed sign-in and
        // leaves the slot empty.
        if (!Sdk::IsValidDocumentId(id)) throw Sdk::StoreError("the account id cannot name a document");
        Engine::Log::Info("CloudConnection: signed in " + id);
        *into = id;
    } catch (const Sdk::StoreError& error) {
        Engine::Log::Error(std::string("CloudConnection: sign-in failed: ") + error.what());
        *into = std::nullopt;
    }
    co_return *into;
}

Engine::Task<std::optional<std::string>> CloudConnection::AccountId() {
    if (!_signIn) _signIn = SignIn(_account, _signedIn);
    return *_signIn;
}

}  // namespace Cadenzo

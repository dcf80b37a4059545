#pragma once

#include "engine/core/task.h"
#include "sdk/cloud/cloud_account.h"
#include "sdk/cloud/document_store.h"

#include <memory>
#include <optional>
#include <string>

namespace Cadenzo {

/// The document store and the account that names the player's documents. Every caller shares one sign-in: the
/// first to ask starts it, the others wait for the same answer. A failed sign-in is not retried in this run; the
/// account id is then empty for everyone.
class CloudConnection final {
public:
    CloudConnection(std::shared_ptr<Sdk::IDocumentStore> store, std::shared_ptr<Sdk::ICloudAccount> account);

    /// The connection the game uses; null until the start-up wiring sets one.
    static const std::shared_ptr<CloudConnection>& Current();
    static void SetCurrent(std::shared_ptr<CloudConnection> connection);

    /// The signed-in account id, or nothing when the sign-in failed.
    Engine::Task<std::optional<std::string>> AccountId();
    /// Set once the sign-in has answered.
    const std::optional<std::string>& SignedInId() const { return *_signedIn; }
    /// Once the sign-in has answered: whether it made a new account rather than finding the device's own.
    bool IsNewAccount() const { return _signedIn->has_value() && _account->IsNewAccount(); }
    const std::shared_ptr<Sdk::IDocumentStore>& Store() const { return _store; }

private:
    static Engine::Task<std::optional<std::string>> SignIn(std::shared_ptr<Sdk::ICloudAccount> account,
                                                           std::shared_ptr<std::optional<std::string>> into);

    std::shared_ptr<Sdk::IDocumentStore> _store;
    std::shared_ptr<Sdk::ICloudAccount> _account;
    std::optional<Engine::Task<std::optional<std::string>>> _signIn;
    std::shared_ptr<std::optional<std::string>> _signedIn = std::make_shared<std::optional<std::string>>();
};

}  // namespace Cadenzo

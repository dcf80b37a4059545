#pragma once

#include "engine/core/task.h"
#include "sdk/cloud/cloud_account.h"

#include <filesystem>
#include <memory>
#include <string>

namespace Sdk {

/// Where the hosted document service and its sign-in live. `endpoint` alone (a test server, a local copy of the
/// service) sends all three kinds of request to that one address.
struct HostedServiceAddress {
    std::string documents;  ///< the document API, e.g. "https://host"
    std::string signIn;     ///< the anonymous sign-up
    std::string tokens;     ///< the token refresh

    /// The service's public addresses, or all three at `endpoint` when it is given.
    static HostedServiceAddress FromEndpoint(const std::string& endpoint);
};

struct HostedServiceSettings {
    std::string project;
    std::string apiKey;  ///< a secret: never logged, never part of an error text
    HostedServiceAddress address = HostedServiceAddress::FromEndpoint("");
};

/// The player's anonymous account with the hosted service and its short-lived access token. The first caller that
/// needs a token starts the sign-in (or the refresh of an expired token); every caller that comes meanwhile waits
/// for that same request. The refresh token is kept in `refreshTokenFile`, readable by its owner only, so that a
/// later run keeps the account. A sign-in that fails is not tried again in this run: every later request then fails
/// at once, without a request of its own.
class HostedAccount final : public ICloudAccount {
public:
    HostedAccount(HostedServiceSettings settings, std::filesystem::path refreshTokenFile);

    /// The account id (signing in when needed); StoreError when the sign-in fails.
    Engine::Task<std::string> SignIn() override;
    /// True when this run's first sign-in had no kept account to refresh (or the kept one was refused).
    bool IsNewAccount() const override;
    /// A current access token; StoreError when there is none to be had.
    Engine::Task<std::string> AccessToken();
    /// Drops the access token the service has just refused, so that the next AccessToken refreshes it.
    void TokenRefused(const std::string& token);

    const HostedServiceSettings& Settings() const;

    /// Seconds before its stated end that an access token counts as expired (capped at half its life).
    static constexpr double kExpiryMargin = 60;

private:
    struct State;
    static Engine::Task<> Authenticate(std::shared_ptr<State> state);
    static Engine::Task<std::string> Current(std::shared_ptr<State> state, bool wantAccount);
    std::shared_ptr<State> _state;
};

}  // namespace Sdk

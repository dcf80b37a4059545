/*
 * Signs the player in to the hosted service and keeps one access token current. SignIn and
 * AccessToken both go through Current, which returns at once while the token is fresh and
 * otherwise waits for Authenticate. Authenticate trades a kept refresh token for a new access
 * token, or signs up a new account when there is none, and puts the results into a State that the
 * coroutines share. TokenRefused and the expiry time both send the next caller back to
 * Authenticate. Once set, the account id stays the same for the life of the State.
 */
#include "sdk/cloud/hosted_account.h"

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/net/http.h"
#include "engine/net/url.h"
#include "engine/platform/file_system.h"
#include "sdk/cloud/document_store.h"
#include "sdk/cloud/hosted_answer.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <optional>

namespace Sdk {

namespace {

using Clock = std::chrono::steady_clock;

// Drops slashes and spaces at the end, since the request paths added later start with a slash:
// "host/ " becomes "host".
std::string Trimmed(std::string text) {
    while (!text.empty() && (text.back() == '/' || text.back() == ' ')) text.pop_back();
    return text;
}

std::string TextField(const Engine::Json& answer, const char* name) {
    const Engine::Json* value = answer.Find(name);
    if (!value || !value->IsString() || value->AsString().empty())
        throw StoreError(std::string("the sign-in answer has no ") + name);
    return value->AsString();
}

/// "3600" or 3600; anything else counts as an hour, the service's usual life of a token.
double Seconds(const Engine::Json& answer, const char* name) {
    const Engine::Json* value = answer.Find(name);
    if (value && value->IsNumber()) return value->AsDouble();
    if (value && value->IsString()) {
        const std::string& text = value->AsString();
        double seconds = 0;
        if (std::from_chars(text.data(), text.data() + text.size(), seconds).ec == std::errc()) return seconds;
    }
    return 3600;
}

}  // namespace

HostedServiceAddress HostedServiceAddress::FromEndpoint(const std::string& endpoint) {
    std::string base = Trimmed(endpoint);
    if (!base.empty()) return {base, base, base};
    return {"https://firestore.googleapis.com", "https://identitytoolkit.googleapis.com",
            "https://securetoken.googleapis.com"};
}

// Held by shared_ptr in the account and in each running coroutine, so an answer that arrives after
// the HostedAccount is gone still has a place to go.
struct HostedAccount::State {
    HostedServiceSettings settings;
    std::filesystem::path file;
    std::string accountId;
    std::string accessToken;
    std::string refreshToken;
    Clock::time_point expires;
    bool failed = false;
    bool createdAccount = false;
    std::optional<Engine::Task<>> inFlight;
};

HostedAccount::HostedAccount(HostedServiceSettings settings, std::filesystem::path refreshTokenFile)
    : _state(std::make_shared<State>()) {
    _state->settings = std::move(settings);
    _state->file = std::move(refreshTokenFile);
}

const HostedServiceSettings& HostedAccount::Settings() const { return _state->settings; }

Engine::Task<std::string> HostedAccount::SignIn() { return Current(_state, true); }
Engine::Task<std::string> HostedAccount::AccessToken() { return Current(_state, false); }
bool HostedAccount::IsNewAccount() const { return _state->createdAccount; }

void HostedAccount::TokenRefused(const std::string& token) {
    // A caller may report an old token after another caller has already had it replaced; the
    // comparison keeps the newer one.
    if (!token.empty() && token == _state->accessToken) _state->accessToken.clear();
}

// The first pass usually starts or joins a request, and the second finds the token it stored. If
// that token has already expired by then, as with a stated life of 0, a second request is made and
// then the call fails.
Engine::Task<std::string> HostedAccount::Current(std::shared_ptr<State> state, bool wantAccount) {
    // A refresh that failed (offline for a moment) may be tried again by the next caller; a first sign-in may not.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (state->failed) throw StoreError("not signed in to the hosted store");
        if (!state->accessToken.empty() && Clock::now() < state->expires)
            co_return wantAccount ? state->accountId : state->accessToken;
        std::optional<Engine::Task<>>& inFlight = state->inFlight;
        if (!inFlight.has_value() || inFlight.value().IsCompleted()) inFlight = Authenticate(state);
        // A copy of the task, because another caller may put a new one into inFlight while this
        // one waits.
        Engine::Task<> running = inFlight.value();
        co_await running;
    }
    throw StoreError("the hosted store gave no usable token");
}

Engine::Task<> HostedAccount::Authenticate(std::shared_ptr<State> state) {
    const HostedServiceSettings& settings = state->settings;
    if (state->refreshToken.empty()) {
        auto stored = Engine::FileSystem::ReadText(state->file);
        if (stored.IsOk()) state->refreshToken = stored.Value();
    }
    const bool firstSignIn = state->accountId.empty();
    Engine::HttpRequest request;
    request.method = Engine::HttpRequest::Method::Post;
    request.timeoutSeconds = 15;
    request.maxBodyBytes = 64u << 10;
    bool refreshing = !state->refreshToken.empty();
    if (refreshing) {
        request.url = settings.address.tokens + "/v1/token?key=" + Engine::PercentEncode(settings.apiKey);
        request.headers.emplace_back("Content-Type", "application/x-www-form-urlencoded");
        request.body = "grant_type=refresh_token&refresh_token=" + Engine::PercentEncode(state->refreshToken);
    } else {
        request.url = settings.address.signIn + "/v1/accounts:signUp?key=" + Engine::PercentEncode(settings.apiKey);
        request.headers.emplace_back("Content-Type", "application/json");
        request.body = R"({"returnSecureToken":true})";
    }
    Engine::HttpResponse response = co_await Engine::Http::Send(std::move(request));
    try {
        // After the first sign-in a refusal is not handled here but ends in a StoreError below, so
        // the account cannot change in the middle of a run.
        if (refreshing && (response.status == 400 || response.status == 401 || response.status == 403) && firstSignIn) {
            // The kept token was revoked or belongs to another project: this device starts a new account.
            Engine::Log::Warning("HostedAccount: the kept sign-in was refused; signing in anew");
            state->refreshToken.clear();
            // The file has to go before the nested call, which reads it again when refreshToken is
            // empty and would send the refused token once more.
            Engine::FileSystem::Delete(state->file);
            co_await Authenticate(state);
            co_return;
        }
        const Engine::Json answer = HostedAnswer(response, "the sign-in service");
        if (!answer.IsObject()) throw StoreError("the sign-in answer is not a JSON object");
        std::string account = TextField(answer, refreshing ? "user_id" : "localId");
        std::string access = TextField(answer, refreshing ? "id_token" : "idToken");
        std::string refresh = TextField(answer, refreshing ? "refresh_token" : "refreshToken");
        double life = Seconds(answer, refreshing ? "expires_in" : "expiresIn");
        if (!IsValidDocumentId(account)) throw StoreError("the account id cannot name a document");
        if (!firstSignIn && account != state->accountId) throw StoreError("the refresh answered another account");
        // A life of 3600 s gives a margin of 60 and 3540 s of use; a life of 30 s gives 15 and 15,
        // so a short-lived token is still usable for a while.
        double margin = std::min(kExpiryMargin, life / 2);
        if (firstSignIn) state->createdAccount = !refreshing;
        state->accountId = account;
        state->accessToken = access;
        state->expires = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                            std::chrono::duration<double>(std::max(0.0, life - margin)));
        if (refresh != state->refreshToken) {
            state->refreshToken = refresh;
            if (auto kept = Engine::FileSystem::WriteAtomicPrivate(state->file, refresh); !kept)
                Engine::Log::Warning("HostedAccount: the sign-in cannot be kept for the next run");
        }
    } catch (const StoreError&) {
        // A failed refresh leaves this flag unset, so the next caller may try again for the
        // account already known.
        if (firstSignIn) state->failed = true;
        throw;
    }
}

}  // namespace Sdk

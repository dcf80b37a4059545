/*
 * Reads a JSON object from a URL or a file and serves its members as text in two stages: Fetch
 * sets the parsed values aside, and Activate makes them the ones that Keys and GetValue read. Both
 * stages work on a shared State rather than on the object itself, so a task that is still waiting
 * keeps alive what it will write to.
 */
#include "sdk/local/local_remote_config.h"

#include "engine/core/clock.h"
#include "engine/core/json.h"
#include "engine/net/http.h"
#include "engine/platform/file_system.h"

#include <stdexcept>

namespace Sdk {

std::string_view ToString(LastFetchStatus status) {
    switch (status) {
        case LastFetchStatus::Success:
            return "Success";
        case LastFetchStatus::Failure:
            return "Failure";
        case LastFetchStatus::Pending:
            return "Pending";
    }
    return "Pending";
}

LocalRemoteConfig::LocalRemoteConfig(std::string source) : _source(std::move(source)) {}

Engine::Task<> LocalRemoteConfig::SetConfigSettings(std::int64_t fetchTimeoutMs, std::int64_t) {
    // Milliseconds become seconds, so 1500 gives 1.5. Zero or less keeps the timeout already in
    // force, which starts at 60 seconds.
    if (fetchTimeoutMs > 0) _state->timeoutSeconds = double(fetchTimeoutMs) / 1000.0;
    co_await Engine::NextFrame();
}

std::optional<LocalRemoteConfig::Values> LocalRemoteConfig::ValuesOf(std::string_view text, std::string* error) {
    Engine::JsonParseError parseError;
    const auto json = Engine::Json::TryParse(text, &parseError);
    if (!json) {
        if (error) *error = "not JSON: " + parseError.ToString();
        return std::nullopt;
    }
    if (!json->IsObject()) {
        if (error) *error = "not a JSON object";
        return std::nullopt;
    }
    // The object {} gives an empty list, not nullopt, so it counts as a successful fetch, and
    // activating it leaves no keys at all.
    Values values;
    for (const auto& [key, value] : json->AsObject()) {
        if (value.IsNull()) continue;
        std::string asText = value.IsString() ? value.AsString() : value.Dump();
        bool replaced = false;
        // A key met again keeps its place and takes the later text, so a key stands once in the
        // list and GetValue can stop at its first match.
        for (auto& [k, v] : values)
            if (k == key) v = asText, replaced = true;
        if (!replaced) values.emplace_back(key, std::move(asText));
    }
    return values;
}

Engine::Task<> LocalRemoteConfig::FetchInto(std::shared_ptr<State> state, std::string source) {
    state->info.lastFetchStatus = LastFetchStatus::Pending;
    auto finish = [&](LastFetchStatus status) {
        state->info.lastFetchStatus = status;
        state->info.lastFetchTime = Engine::Clock::UtcNow().ToUnixSeconds();
    };
    // Unlike the failures below, this one does not throw; only the status in Info() shows it.
    if (source.empty()) {
        co_await Engine::NextFrame();
        finish(LastFetchStatus::Failure);
        co_return;
    }
    std::string text;
    std::string error;
    if (source.starts_with("http://") || source.starts_with("https://") || source.starts_with("file://")) {
        Engine::HttpResponse response = co_await Engine::Http::Get(source, state->timeoutSeconds);
        if (response.ok)
            text = response.Text();
        else
            error = response.error.empty() ? "HTTP status " + std::to_string(response.status) : response.error;
    } else {
        auto read = Engine::FileSystem::ReadText(source);
        co_await Engine::NextFrame();
        if (read)
            text = std::move(*read);
        else
            error = read.Error();
    }
    if (error.empty()) {
        // On failure ValuesOf puts the reason in `error` for the throw below. Values from an
        // earlier fetch stay in `fetched` and can still be activated.
        if (auto values = ValuesOf(text, &error)) {
            state->fetched = std::move(*values);
            finish(LastFetchStatus::Success);
            co_return;
        }
    }
    finish(LastFetchStatus::Failure);
    throw std::runtime_error("remote configuration: " + error);
}

Engine::Task<> LocalRemoteConfig::Fetch() { return FetchInto(_state, _source); }

Engine::Task<bool> LocalRemoteConfig::Activate() {
    auto state = _state;
    co_await Engine::NextFrame();
    auto& fetched = state->fetched;
    if (!fetched) co_return false;
    // The new set replaces the old one whole, so a key absent from it is gone. Emptying `fetched`
    // makes the next Activate return false until another fetch succeeds.
    state->active = std::move(*fetched);
    fetched.reset();
    co_return true;
}

std::vector<std::string> LocalRemoteConfig::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [k, v] : _state->active) keys.push_back(k);
    return keys;
}

std::string LocalRemoteConfig::GetValue(std::string_view key) const {
    for (const auto& [k, v] : _state->active)
        if (k == key) return v;
    // A missing key and a key with empty text look the same here; Keys() tells them apart.
    return {};
}

}  // namespace Sdk

#pragma once

#include "sdk/remote_config/remote_config.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Sdk {

/// Remote configuration from the setting `remoteConfig`: an http(s) URL or a file path of one JSON object. Each
/// member becomes a key; a string value is taken as it is, any other value as its JSON text ({"LifeCount": 4}
/// gives "4"), and a null member is left out, so it changes nothing. With no source every fetch fails quietly and
/// the game keeps its shipped values. A source that cannot be read, or that is not a JSON object, fails the fetch
/// and leaves the activated values as they were.
class LocalRemoteConfig final : public IRemoteConfig {
public:
    /// `source` empty: none.
    explicit LocalRemoteConfig(std::string source);

    Engine::Task<> SetConfigSettings(std::int64_t fetchTimeoutMs, std::int64_t minimumFetchIntervalMs) override;
    Engine::Task<> Fetch() override;
    Engine::Task<bool> Activate() override;
    RemoteConfigInfo Info() const override { return _state->info; }
    std::vector<std::string> Keys() const override;
    std::string GetValue(std::string_view key) const override;

    /// The values of a JSON object, as a fetch takes them; nothing when the text is not one.
    static std::optional<std::vector<std::pair<std::string, std::string>>> ValuesOf(std::string_view text,
                                                                                    std::string* error = nullptr);

private:
    using Values = std::vector<std::pair<std::string, std::string>>;
    struct State {
        RemoteConfigInfo info;
        Values active;
        std::optional<Values> fetched;
        double timeoutSeconds = 60;
    };
    static Engine::Task<> FetchInto(std::shared_ptr<State> state, std::string source);

    std::string _source;
    std::shared_ptr<State> _state = std::make_shared<State>();
};

}  // namespace Sdk

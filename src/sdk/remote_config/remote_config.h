#pragma once

#include "engine/core/task.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Sdk {

enum class LastFetchStatus { Success, Failure, Pending };

struct RemoteConfigInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
    /// Seconds since 1970 of the last fetch that ended, 0 before the first.
    std::int64_t lastFetchTime = 0;
};

/// The remote configuration service. Every value is text. Fetched values take effect only when activated; the key
/// list is the activated one, so it can be listed after a failed fetch. Every task ends in a later frame.
class IRemoteConfig {
public:
    virtual ~IRemoteConfig() = default;
    virtual Engine::Task<> SetConfigSettings(std::int64_t fetchTimeoutMs, std::int64_t minimumFetchIntervalMs) = 0;
    /// Ends with an exception when the fetch failed; the info tells the status either way.
    virtual Engine::Task<> Fetch() = 0;
    /// True when fetched values were activated.
    virtual Engine::Task<bool> Activate() = 0;
    virtual RemoteConfigInfo Info() const = 0;
    /// The activated keys, in the order the source gave them.
    virtual std::vector<std::string> Keys() const = 0;
    /// The activated value; empty for an unknown key.
    virtual std::string GetValue(std::string_view key) const = 0;
};

std::string_view ToString(LastFetchStatus status);

}  // namespace Sdk

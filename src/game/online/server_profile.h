#pragma once

// The contract between a profile mirrored to the document store and the adapter that writes it.

#include "engine/core/json.h"
#include "engine/core/task.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Cadenzo {

enum class ServerUpdateType : std::int32_t { Error = -1, NoChange = 0, AddNew = 1, Update = 2 };
std::string_view ServerUpdateTypeName(ServerUpdateType type);

class IServerAdapter;

/// A profile mirrored to one document.
class IServerProfile {
public:
    virtual ~IServerProfile() = default;
    virtual IServerAdapter* ServerAdapter() const = 0;
    virtual void SetServerAdapter(IServerAdapter* adapter) = 0;
    /// Seconds between two pushes at the least; 0 or less: never pushed by the controller.
    virtual float UpdateIntervalSeconds() const = 0;
    virtual std::string CollectionName() const = 0;
    virtual bool IsDirty() const = 0;
    /// The cloud start has finished; nothing is pushed before.
    virtual bool IsReady() const = 0;
    /// The written data gets "ServerVersion", "Timestamp" and "LastDeviceId".
    virtual bool IsVersionCheckRequired() const = 0;
    virtual std::string CurrentDeviceId() const = 0;
    virtual int ClientVersion() const = 0;
    /// UTC now in ticks of 100 ns since 0001-01-01.
    virtual std::int64_t CurrentTimestamp() const = 0;
    /// The document's fields, a new object.
    virtual Engine::Json GetData() const = 0;
    /// Whether the game allows a push now; false while nothing has been set.
    virtual bool CanUpdateNow() const = 0;
    virtual void SetDirty(bool isDirty) = 0;
};

/// One document as read: a snapshot that does not follow later changes.
class IServerData {
public:
    virtual ~IServerData() = default;
    virtual bool IsExists() const = 0;
    virtual std::string ToJson() const = 0;
    /// "ServerVersion", or -1 for a missing document.
    virtual int GetCloudVersion() const = 0;
    virtual const Engine::Json* Find(std::string_view key) const = 0;
    bool ContainsKey(std::string_view key) const { return Find(key) != nullptr; }
};

/// The store of mirrored profiles.
class IServerAdapter {
public:
    static constexpr std::string_view VERSION_KEY = "ServerVersion";
    static constexpr std::string_view TIMESTAMP_KEY = "Timestamp";
    static constexpr std::string_view LAST_DEVICE_ID_KEY = "LastDeviceId";

    virtual ~IServerAdapter() = default;
    /// Takes the data when called, before it first waits.
    virtual Engine::Task<ServerUpdateType> UpdateData(IServerProfile& profile) = 0;
    /// Null for a missing document and for a failed read.
    virtual Engine::Task<std::shared_ptr<IServerData>> FetchData(IServerProfile& profile) = 0;

    /// The profile's data with the version fields added when it asks for them.
    static Engine::Json GetFullyData(const IServerProfile& profile) {
        Engine::Json data = profile.GetData();
        if (!data.IsObject()) data = Engine::Json::MakeObject();
        if (profile.IsVersionCheckRequired()) {
            data.Set(VERSION_KEY, profile.ClientVersion());
            data.Set(TIMESTAMP_KEY, profile.CurrentTimestamp());
            data.Set(LAST_DEVICE_ID_KEY, profile.CurrentDeviceId());
        }
        return data;
    }
};

}  // namespace Cadenzo

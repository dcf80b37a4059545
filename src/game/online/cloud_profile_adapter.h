#pragma once

#include "game/online/cloud_connection.h"
#include "game/online/server_profile.h"

#include <map>
#include <memory>

namespace Cadenzo {

/// A document as read from the store.
class CloudServerData final : public IServerData {
public:
    explicit CloudServerData(std::optional<Engine::Json> fields) : _fields(std::move(fields)) {}
    bool IsExists() const override { return _fields.has_value(); }
    std::string ToJson() const override { return _fields ? _fields->Dump() : std::string(); }
    int GetCloudVersion() const override;
    const Engine::Json* Find(std::string_view key) const override { return _fields ? _fields->Find(key) : nullptr; }

private:
    std::optional<Engine::Json> _fields;
};

/// The profiles' store over the cloud connection. A document is named by the signed-in account, never by the
/// device; the device id is only required to be there. Writes of one document are kept in the order they were
/// asked for. After a failed sign-in reads answer none and writes answer Error.
class CloudProfileAdapter final : public IServerAdapter {
public:
    explicit CloudProfileAdapter(std::shared_ptr<CloudConnection> connection);

    Engine::Task<ServerUpdateType> UpdateData(IServerProfile& profile) override;
    Engine::Task<std::shared_ptr<IServerData>> FetchData(IServerProfile& profile) override;

private:
    static Engine::Task<> LogSignIn(std::shared_ptr<CloudConnection> connection);
    static Engine::Task<ServerUpdateType> Write(std::shared_ptr<CloudConnection> connection, std::string collection,
                                                Engine::Json data,
                                                std::optional<Engine::Task<ServerUpdateType>> previous);
    static Engine::Task<std::shared_ptr<IServerData>> Read(std::shared_ptr<CloudConnection> connection,
                                                           std::string collection);

    std::shared_ptr<CloudConnection> _connection;
    std::map<std::string, Engine::Task<ServerUpdateType>> _lastWrite;
};

}  // namespace Cadenzo

/*
 * Saves and loads profile documents through the shared cloud connection, under the signed-in
 * account's id. UpdateData and FetchData take what they need from the profile before they first
 * suspend, then hand it to static coroutines that own their arguments. Writes to one collection
 * are chained through _lastWrite, each waiting for the one before it. Reads are not chained, so a
 * read may overtake a write that is still pending. Store errors come back as Error or a null
 * pointer, not as exceptions.
 */
#include "game/online/cloud_profile_adapter.h"

#include "engine/core/log.h"

namespace Cadenzo {

std::string_view ServerUpdateTypeName(ServerUpdateType type) {
    switch (type) {
        case ServerUpdateType::Error:
            return "Error";
        case ServerUpdateType::NoChange:
            return "NoChange";
        case ServerUpdateType::AddNew:
            return "AddNew";
        case ServerUpdateType::Update:
            return "Update";
    }
    // Reached only by a value outside the enum. The switch has no default, so compilers can warn
    // when a new enumerator has no name here.
    return "Error";
}

int CloudServerData::GetCloudVersion() const {
    const Engine::Json* version = Find(IServerAdapter::VERSION_KEY);
    // Find answers null for an absent document too, so -1 covers no document, no key and a value
    // that is not an integer.
    return version && version->IsInteger() ? int(version->AsInt64()) : -1;
}

CloudProfileAdapter::CloudProfileAdapter(std::shared_ptr<CloudConnection> connection)
    : _connection(std::move(connection)) {
    // The sign-in starts now, so that the first read does not wait for it.
    if (_connection) LogSignIn(_connection).Forget();
}

// Static and given its own reference to the connection, because the constructor forgets the task
// and the adapter may be gone before the sign-in answers.
Engine::Task<> CloudProfileAdapter::LogSignIn(std::shared_ptr<CloudConnection> connection) {
    const std::optional<std::string> account = co_await connection->AccountId();
    if (!account) co_return;  // the connection has said why
    Engine::Log::Info(std::string(connection->IsNewAccount() ? "CloudProfileAdapter: Signed in new user "
                                                             : "CloudProfileAdapter: Using existing user ") +
                      *account);
}

Engine::Task<ServerUpdateType> CloudProfileAdapter::UpdateData(IServerProfile& profile) {
    Engine::Json data = GetFullyData(profile);
    // Empty data is turned away before anything is queued, so the stored document is not touched.
    if (data.Size() == 0) {
        Engine::Log::Error("CloudProfileAdapter: Data is null or empty");
        co_return ServerUpdateType::NoChange;
    }
    if (profile.CurrentDeviceId().empty()) {
        Engine::Log::Error("CloudProfileAdapter: ID is null or empty");
        co_return ServerUpdateType::Error;
    }
    std::string collection = profile.CollectionName();
    std::optional<Engine::Task<ServerUpdateType>> previous;
    // The map holds the newest write of the collection. With A pending, B waits for A, and C,
    // asked for meanwhile, waits for B.
    if (auto found = _lastWrite.find(collection); found != _lastWrite.end() && !found->second.IsCompleted())
        previous = found->second;
    auto write = Write(_connection, collection, std::move(data), std::move(previous));
    // Stored before the first await, so that the next UpdateData for this collection finds this
    // write and queues behind it.
    _lastWrite.insert_or_assign(collection, write);
    // Only the task is awaited from here on: the profile and the adapter may be gone when it answers.
    co_return co_await write;
}

Engine::Task<ServerUpdateType> CloudProfileAdapter::Write(std::shared_ptr<CloudConnection> connection,
                                                          std::string collection, Engine::Json data,
                                                          std::optional<Engine::Task<ServerUpdateType>> previous) {
    if (previous) co_await *previous;  // never throws: a write answers its failure
    if (!connection) co_return ServerUpdateType::Error;
    // The account id names the document, so nothing can be addressed until the sign-in has
    // answered.
    auto account = co_await connection->AccountId();
    if (!account) {
        Engine::Log::Error("CloudProfileAdapter: UpdateData Error: not signed in");
        co_return ServerUpdateType::Error;
    }
    try {
        auto result = co_await connection->Store()->Merge({collection, *account, std::move(data), {}});
        Engine::Log::Info("CloudProfileAdapter: UpdateData: " + collection + "/" + *account);
        co_return result.existed ? ServerUpdateType::Update : ServerUpdateType::AddNew;
    } catch (const Sdk::StoreError& error) {
        Engine::Log::Error(std::string("CloudProfileAdapter: UpdateData Error:") + error.what());
    }
    co_return ServerUpdateType::Error;
}

Engine::Task<std::shared_ptr<IServerData>> CloudProfileAdapter::FetchData(IServerProfile& profile) {
    if (profile.CurrentDeviceId().empty()) {
        Engine::Log::Error("CloudProfileAdapter: ID is null or empty");
        co_return nullptr;
    }
    co_return co_await Read(_connection, profile.CollectionName());
}

Engine::Task<std::shared_ptr<IServerData>> CloudProfileAdapter::Read(std::shared_ptr<CloudConnection> connection,
                                                                     std::string collection) {
    if (!connection) co_return nullptr;
    auto account = co_await connection->AccountId();
    if (!account) co_return nullptr;
    try {
        Engine::Log::Info("CloudProfileAdapter: GetByFieldAsync: " + *account);
        auto fields = co_await connection->Store()->Get(collection, *account);
        // A missing document gives the same null as a failed sign-in or a store error; a caller
        // cannot tell them apart. An object returned from here therefore has its fields.
        if (!fields) co_return nullptr;
        co_return std::make_shared<CloudServerData>(std::move(fields));
    } catch (const Sdk::StoreError& error) {
        Engine::Log::Error(std::string("Cloud GetByFieldAsync Error:") + error.what());
    }
    co_return nullptr;
}

}  // namespace Cadenzo

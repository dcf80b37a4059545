/*
 * Raises a per-name counter in the cloud store and returns its new value. It needs a current
 * connection and a finished sign-in before it touches the store, and each failure handled here is
 * logged and answered with (false, 0).
 */
#include "game/online/unique_name_check.h"

#include "engine/core/log.h"
#include "game/online/cloud_connection.h"

namespace Cadenzo {

Engine::Task<std::pair<bool, int>> UniqueNameCheck::GetAndUpdateNameIndex(std::string name) {
    auto connection = CloudConnection::Current();
    if (!connection) {
        Engine::Log::Error("UniqueNameCheck: error : no cloud connection");
        co_return std::pair(false, 0);
    }
    if (!co_await connection->AccountId()) {
        Engine::Log::Error("UniqueNameCheck: error : the sign-in failed");
        co_return std::pair(false, 0);
    }
    try {
        // The merged object is empty, so the counter field is all this call asks to change.
        auto result = co_await connection->Store()->Merge(
            {std::string(NAME_CHECK_COLLECTION), name, Engine::Json::MakeObject(), std::string(COUNT_INDEX_KEY)});
        // Logs the count before this call: a new value of 5 is logged as 4.
        if (result.existed)
            Engine::Log::Info("UniqueNameCheck: doc exists : " + name + " " + std::to_string(result.incremented - 1));
        co_return std::pair(true, int(result.incremented));
    } catch (const Sdk::StoreError& error) {
        Engine::Log::Error(std::string("UniqueNameCheck: error : ") + error.what());
    }
    co_return std::pair(false, 0);
}

}  // namespace Cadenzo

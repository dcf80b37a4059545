/*
 * Gathers the fetched remote values into one JSON text and overlays it on the installed
 * configuration. Start-up installs the record, applies the mock, then awaits the fetch; the order
 * matters, since each later layer overwrites the earlier one. A failed fetch is logged and the
 * values already applied stay in force.
 */
#include "game/config/fb_remote_config_manager.h"

#include "engine/core/date_time.h"
#include "engine/core/json.h"
#include "engine/core/log.h"

#include <stdexcept>

namespace Cadenzo {

std::string FBRemoteConfigManager::BuildFetchedJson(const Sdk::IRemoteConfig& remoteConfig) {
    Engine::Json object = Engine::Json::MakeObject();
    for (const std::string& key : remoteConfig.Keys()) {
        const std::string value = remoteConfig.GetValue(key);
        // Only the first character decides: `[1,2]` is parsed into an array, while `5` or `true`
        // stays text for the record's reader to convert.
        if (!value.empty() && (value.front() == '{' || value.front() == '['))
            object.Set(key, Engine::Json::Parse(value));
        else
            object.Set(key, Engine::Json(value));
    }
    return object.Dump(2);
}

Engine::Task<> FBRemoteConfigManager::FetchStep() {
    co_await _remoteConfig->SetConfigSettings(5000, 0);
    co_await _remoteConfig->Fetch();
    co_await _remoteConfig->Activate();
    co_await Engine::NextFrame();
    const Sdk::RemoteConfigInfo info = _remoteConfig->Info();
    Engine::Log::Info("[RemoteConfig] Fetch status: {}, LastFetchTime: {}", Sdk::ToString(info.lastFetchStatus),
                      Engine::DateTime::FromUnixSeconds(info.lastFetchTime).ToIso8601());
    if (info.lastFetchStatus != Sdk::LastFetchStatus::Success) {
        Engine::Log::Warning("[RemoteConfig] Fetch failed or throttled.");
        co_return;
    }
    const std::string json = BuildFetchedJson(*_remoteConfig);
    Engine::Log::Info("[RemoteConfig] JSON: {}", json);
    FirebaseConfig::Instance()->ApplyJson(json);
}

Engine::Task<bool> FBRemoteConfigManager::InitAsync() {
    if (!_firebaseConfig) _firebaseConfig = std::make_shared<FirebaseConfig>();
    // A record installed earlier wins over this one, so the steps below go through Instance()
    // rather than _firebaseConfig.
    FirebaseConfig::SetInstance(_firebaseConfig);
    FirebaseConfig::Instance()->ApplyJsonConfigMock();
    try {
        if (!_remoteConfig) throw std::runtime_error("no remote configuration service");
        co_await FetchStep();
    } catch (const Engine::OperationCanceled&) {
        // Cancellation leaves the method here, skipping the vibration step and the success result
        // that a logged failure still reaches.
        throw;
    } catch (const std::exception& e) {
        Engine::Log::Error("[RemoteConfig] Error fetching config: {}", e.what());
    }
    if (_vibration && !_vibration->IsVibrationSeted())
        _vibration->SetActiveVibration(FirebaseConfig::Instance()->Data().ActivateHaptic);
    co_return true;
}

}  // namespace Cadenzo
